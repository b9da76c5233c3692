#pragma once

#include <optional>

#include "zar/navdata/flight_plan.h"
#include "zar/navdata/map_projection.h"
#include "zar/navdata/navaid_database.h"
#include "zar/navdata/terrain.h"
#include "zar/navdata/tuned_stations.h"
#include "zar/navdata/weather_radar.h"

namespace zar {

struct ConfigContext;

/// What one pilot's map layers were last built for.
struct SideLayers {
    std::optional<MapProjection> navaids;  ///< Nothing while they must be built again.
    MapProjection route;      ///< In the plan view its reference is the waypoint at the centre.
    bool routeStale = false;  ///< The plan has since been loaded for the other side.
    bool planView = false;    ///< The route is laid out for the plan view.
};

/// Everything that has been loaded for the map.
struct NavigationData {
    NavaidDatabase navaidList;
    TunedStations stations;
    FlightPlan plan;
    Terrain terrain;
    WeatherRadar weather;

    SideLayers captainLayers;
    SideLayers firstOfficerLayers;

    SideLayers& layers(bool captainSide) {
        return captainSide ? captainLayers : firstOfficerLayers;
    }
};

/// Reads "zar.nav" and sets `navDataCycleText`; once, at the start.
void readNavaidDatabase(NavigationData& navData, const ConfigContext& context);

}  // namespace zar
