#pragma once

#include <string>

#include "zar/state/stamp.h"

namespace zar {

/// `mapRefLat` while the map's lists must be built again.
inline constexpr double kMapListsStale = -99;
/// `planRunwayElevation` while the plan names no runway.
inline constexpr int kNoRunwayElevation = 10000;

/// The map under the navigation display: route, navaids, terrain and weather.
struct MapState {
    // The lists
    double mapRefLat = 0;  ///< The position that they were built around, degrees.
    double mapRefLon = 0;
    int mapRadius = 0;             ///< Drawing units that stand for `ndRange`.
    double mapRotation = 0;        ///< Of this frame, degrees.
    std::string navDataCycleText;  ///< Edition of the navaid database.

    // The flight plan
    int routeListState = 0;    ///< The leg at the centre of the plan view; 0 outside it.
    int planReloadCount = 0;   ///< The active leg; 0 none, -n is leg n as marked by the CDU.
    std::string simPathPart1;  ///< The waypoint on which the CDU centres the captain's plan view.
    std::string simPathPart2;  ///< The first officer's.
    std::string planRunwayName;
    int planRunwayElevation = kNoRunwayElevation;  ///< Ft.
    std::string lastPlanFileTime;                  ///< Date and time of the last plan file read.

    // The customer layout's marked waypoint
    std::string markedWaypointName;
    int markedWaypointIndex = 0;  ///< Negative when it is only the nearest point of the route.
    double markedPointLat = 0;    ///< Where the guidance telegram puts it, degrees.
    double markedPointLon = 0;

    // Terrain
    std::string terrainFileName;  ///< The tile that is loaded.
    Stamp terrainRefValue;        ///< When the picture was last made.

    // Weather
    int wxrRemoteMode = 0;    ///< Radar mode commanded remotely, 1 to 5; 0 none.
    int wxrRemoteTilt = 0;    ///< Antenna tilt commanded remotely, degrees.
    bool stormSimOn = false;  ///< A simulated storm stands at `stormRefLat`, `stormRefLon`.
    double stormRefLat = 0;   ///< Degrees.
    double stormRefLon = 0;

    void invalidateLists() { mapRefLat = kMapListsStale; }
    /// True from a request until the lists are built again: the place that they stand for is lost.
    bool listsRequested() const { return mapRefLat == kMapListsStale; }
    void invalidateTerrain() {
        terrainFileName.clear();
        terrainRefValue.clear();
    }
    int activeLeg() const { return planReloadCount < 0 ? -planReloadCount : planReloadCount; }
};

}  // namespace zar
