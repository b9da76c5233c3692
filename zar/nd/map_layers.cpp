#include "zar/nd/map_layers.h"

#include "zar/config/config_context.h"
#include "zar/navdata/navigation_data.h"
#include "zar/navdata/plan_sources.h"
#include "zar/navdata/plan_view.h"
#include "zar/nd/navaid_layer.h"
#include "zar/nd/route_layer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kMilesBetweenRebuilds = 10;
constexpr int kEicasOnlyLayout = 3;

ConfigContext filesOf(Scene& scene) { return {scene.cockpit, scene.files, scene.log}; }

SideLayers& ownLayers(Scene& scene) {
    return scene.navData.layers(scene.cockpit.display.captainSide);
}

/// Nothing is built while the fade-in changes the colours from frame to frame.
bool layersWanted(const Cockpit& cockpit) {
    const DisplayState& display = cockpit.display;
    // F3 chooses that layout on the 787-style screen too, which then shows nothing but a map.
    const bool mapless = display.displayMode == kEicasOnlyLayout && !display.display787;
    return cockpit.settings.benchmarkOff && display.brightnessExt.over() && !mapless;
}

/// The turns that undo the map's, so that compiled labels stay upright.
void compileUprightTurns(Painter& paint, const Cockpit& cockpit) {
    paint.compile(List::MapUpright, [&] { paint.rotate(-labelledMapAngle(cockpit)); });
    paint.compile(List::PlanUpright, [&] { paint.rotate(-cockpit.flight.magVar); });
}

bool referenceOutdated(const Cockpit& cockpit) {
    const MapState& map = cockpit.map;
    return map.listsRequested() ||
           GreatCircle(aircraftPosition(cockpit), {map.mapRefLat, map.mapRefLon}) >
               kMilesBetweenRebuilds;
}

/// Both sides share the reference position, so both must follow.
void moveReferenceToAircraft(Cockpit& cockpit, NavigationData& navData) {
    cockpit.map.mapRefLat = cockpit.flight.latitude;
    cockpit.map.mapRefLon = cockpit.flight.longitude;
    navData.captainLayers.navaids.reset();
    navData.firstOfficerLayers.navaids.reset();
}

void rebuildRoute(Scene& scene) {
    FlightPlan& plan = scene.navData.plan;
    SideLayers& layers = ownLayers(scene);
    layers.route = settleRouteView(plan, scene.cockpit);
    layers.routeStale = false;
    layers.planView = scene.cockpit.map.routeListState > 0;
    compileRoute(scene, readFlightPlan(plan, filesOf(scene)), layers.route);
}

}  // namespace

Point mapPoint(const MapProjection& projection, GeoPoint position) {
    const MapOffset offset = offsetFrom(projection.reference, position);
    return Point{offset.east, offset.north} * projection.unitsPerMile();
}

double labelledMapAngle(const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    return cockpit.settings.ndMapHDG ? flight.magHeading - flight.magVar : flight.trueTrack();
}

void LoadNavaids(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    followNdMode(cockpit);
    // They carry no colour, and a route loaded during the fade-in needs them.
    compileUprightTurns(scene.paint, cockpit);
    if (!layersWanted(cockpit) || !isFinite(aircraftPosition(cockpit))) return;

    IndexTerrainFiles(scene.navData.terrain, filesOf(scene));
    if (referenceOutdated(cockpit)) moveReferenceToAircraft(cockpit, scene.navData);

    SideLayers& layers = ownLayers(scene);
    MapProjection projection = listProjection(cockpit);
    projection.radius = modeRadius(cockpit);
    if (layers.navaids != projection) {
        followCduCentre(scene.navData.plan.planLegs, cockpit);
        compileNavaids(scene, projection);
        layers.navaids = projection;
        layers.routeStale = true;
    }
    const bool planView = cockpit.map.routeListState > 0;
    if (layers.routeStale || layers.planView != planView) rebuildRoute(scene);
}

void LoadPlan(Scene& scene) {
    rebuildRoute(scene);
    scene.navData.layers(!scene.cockpit.display.captainSide).routeStale = true;
}

const MapProjection& routeProjection(Scene& scene) { return ownLayers(scene).route; }

}  // namespace zar
