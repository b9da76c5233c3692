#pragma once

#include <string>

#include "zar/draw/scene.h"

// What the forms of the navigation display have in common. The origin is at the aircraft.

namespace zar {

struct HeadingBugWatch;
struct Orientation;

/// The label of the mark at half the range: three characters.
std::string halfRangeText(int range);

void drawAircraftTriangle(Painter& paint, double scale = 1);

/// The green arc where the selected altitude will be reached at `knots`, if that is more than
/// `leastMiles` ahead and on a map of this `radius`.
void drawAltitudeArc(Scene& scene, double radius, double knots, double leastMiles);

/// The three dashes that show where the next 90 s of the turn lead.
void drawTrendVector(Scene& scene, double radius, const Orientation& orientation);

struct HeadingBugStyle {
    List bug;
    List line;
    double leastMove;  ///< Degrees that bring the line back while LNAV steers.
};
inline constexpr HeadingBugStyle kArcHeadingBug{List::ArcHeadingBug, List::ArcHeadingLine, 2};
inline constexpr HeadingBugStyle kRoseHeadingBug{List::RoseHeadingBug, List::RoseHeadingLine, 1};

void drawSelectedHeading(Scene& scene, HeadingBugWatch& watch, const HeadingBugStyle& style,
                         double cardAngle);

/// Terrain and weather, turned as the map is. Sets `mapRotation` and `mapRadius` for all layers.
void drawGround(Scene& scene, const Orientation& orientation);

/// Where the aircraft is among the map's lists.
Point aircraftOnMap(const Cockpit& cockpit);

/// Turns the map and moves the origin to its reference position, until the scope ends.
Placement placedOnMap(Scene& scene, const Orientation& orientation);

/// A line from the aircraft to a point of the map, with a true `bearing` shown magnetic half way.
void drawBearingLine(Scene& scene, Point end, double bearing);

}  // namespace zar
