#pragma once

#include <optional>

#include "zar/draw/scene.h"
#include "zar/navdata/map_projection.h"

// The layers of the map. Each is drawn with north up, in the caller's clip; the caller turns them.

namespace zar {

/// Where `position` lies on a map, in drawing units.
Point mapPoint(const MapProjection& projection, GeoPoint position);

/// The true direction that the map's labels take for up, degrees.
double labelledMapAngle(const Cockpit& cockpit);

// Keeping them up to date

/// To be called before each navigation display is drawn. Builds that side's navaids and route again
/// when the aircraft has flown 10 NM, when its mode or range has changed, or when asked to.
void LoadNavaids(Scene& scene);

/// Reads the flight plan and builds this side's route. The other side follows when it is drawn.
void LoadPlan(Scene& scene);

// With the origin at the map's reference position, see `listProjection`

/// The kinds of navaid that the EFIS panel has switched on.
void DoNavs(Scene& scene);

/// The selected courses through the stations on NAV1 and NAV2. The caller has read NAV1's position.
void MakeList70(Scene& scene);

/// One such course, magnetic: a dashed line through the station, labelled both ways. Without a
/// `lineWidth` it is drawn in the width in force.
void drawSelectedCourse(Scene& scene, int selected, GeoPoint station,
                        std::optional<double> lineWidth);

// With the origin at the reference of `routeProjection`

void drawRoute(Scene& scene);

/// As `listProjection`, except in the plan view, which is centred on a waypoint.
const MapProjection& routeProjection(Scene& scene);

// With the origin at the aircraft

/// Leaves white selected.
void DrawTerrain(Scene& scene);

/// The radar picture and its sweep, or the simulated storm. Reads `mapRotation`.
void DrawWeatherRadar(Scene& scene);

}  // namespace zar
