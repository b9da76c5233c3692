#pragma once

#include "zar/base/geodesy.h"

namespace zar {

struct Cockpit;

/// Drawing units that stand for the selected range.
inline constexpr int kExpandedMapRadius = 252;
inline constexpr int kCentredMapRadius = 136;

/// Nautical miles on the flat map.
struct MapOffset {
    double east = 0;
    double north = 0;
};

/// Where `position` lies from `reference`: the short way round, east measured at the reference's
/// latitude.
MapOffset offsetFrom(GeoPoint reference, GeoPoint position);

/// The length of a degree of longitude and of latitude at `position`.
MapOffset milesPerDegree(GeoPoint position);

bool isFinite(GeoPoint position);

/// A map with north up and `reference` at its origin.
struct MapProjection {
    GeoPoint reference;
    int radius = 0;  ///< Drawing units that stand for `range`.
    int range = 0;   ///< NM.

    double unitsPerMile() const { return range > 0 ? static_cast<double>(radius) / range : 0; }

    bool operator==(const MapProjection&) const = default;
};

GeoPoint aircraftPosition(const Cockpit& cockpit);

/// The `mapRadius` of the mode selected on the side being drawn.
int modeRadius(const Cockpit& cockpit);

/// The map around the aircraft, at the present `mapRadius` and range.
MapProjection aircraftProjection(const Cockpit& cockpit);

/// The same around the position for which the navaids and the route were built.
MapProjection listProjection(const Cockpit& cockpit);

}  // namespace zar
