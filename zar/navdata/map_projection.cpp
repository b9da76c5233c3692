#include "zar/navdata/map_projection.h"

#include <cmath>

#include "zar/base/angles.h"
#include "zar/base/rounding.h"
#include "zar/state/cockpit.h"

namespace zar {

MapOffset offsetFrom(GeoPoint reference, GeoPoint position) {
    const double east = GreatCircle(reference, {reference.lat, position.lon});
    const double north = GreatCircle(reference, {position.lat, reference.lon});
    return {east * sign(AngleDiff(position.lon, reference.lon)),
            north * sign(position.lat - reference.lat)};
}

MapOffset milesPerDegree(GeoPoint position) {
    return offsetFrom(position, {position.lat + 1, position.lon + 1});
}

bool isFinite(GeoPoint position) {
    return std::isfinite(position.lat) && std::isfinite(position.lon);
}

GeoPoint aircraftPosition(const Cockpit& cockpit) {
    return {cockpit.flight.latitude, cockpit.flight.longitude};
}

int modeRadius(const Cockpit& cockpit) {
    const EfisState& efis = cockpit.display.efis;
    if (efis.mode() == NdMode::Plan && cockpit.settings.planCtrOnly) return kCentredMapRadius;
    const bool expanded = efis.mode() == NdMode::Unnamed ? efis.ndFormat == NdFormat::Expanded
                                                         : efis.ndModeName.ends_with('A');
    return expanded ? kExpandedMapRadius : kCentredMapRadius;
}

MapProjection aircraftProjection(const Cockpit& cockpit) {
    return {aircraftPosition(cockpit), cockpit.map.mapRadius, cockpit.display.efis.ndRange};
}

MapProjection listProjection(const Cockpit& cockpit) {
    const MapState& map = cockpit.map;
    MapProjection projection = aircraftProjection(cockpit);
    if (!map.listsRequested()) projection.reference = {map.mapRefLat, map.mapRefLon};
    return projection;
}

}  // namespace zar
