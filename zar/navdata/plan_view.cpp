#include "zar/navdata/plan_view.h"

#include <algorithm>
#include <optional>

#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The steps count from the active leg.
int steppedLeg(const MapState& map) { return map.routeListState - 1 + map.planReloadCount; }

std::string_view centreIdent(const Cockpit& cockpit) {
    const MapState& map = cockpit.map;
    return cockpit.display.captainSide ? map.simPathPart1 : map.simPathPart2;
}

/// The first leg with the ident on which the CDU centres this side's view; 0 for none. A blank
/// names none: it is all the link holds without that program, and the ident of every unnamed
/// point, so matching it would pin the view there and leave the step keys nothing to do.
int namedLeg(const PlanLegs& legs, const Cockpit& cockpit) {
    const std::string_view ident = centreIdent(cockpit);
    return trimmedRight(ident).empty() ? 0 : legs.find(ident);
}

/// Nothing when the view has been stepped beyond the route.
std::optional<GeoPoint> planModeCentre(const PlanLegs& legs, const Cockpit& cockpit) {
    const MapState& map = cockpit.map;
    // A waypoint that the CDU names is the centre, wherever the active leg is.
    const int named = namedLeg(legs, cockpit);
    const int stepped = named != 0 ? named : steppedLeg(map);
    if (stepped > legs.count()) return std::nullopt;

    const int number = map.planReloadCount == 0 ? map.routeListState : stepped == 0 ? 1 : stepped;
    const PlanLeg* leg = legs.at(std::min(number, legs.count()));
    const bool placed = leg && !leg->ident.starts_with('(') && !leg->ident.starts_with('\0');
    return placed ? leg->position : aircraftPosition(cockpit);
}

}  // namespace

void followNdMode(Cockpit& cockpit) {
    const NdMode mode = cockpit.display.efis.mode();
    int& step = cockpit.map.routeListState;
    if (mode == NdMode::Plan) {
        if (step == 0) step = 1;
    } else if (mode != NdMode::Unnamed) {
        step = 0;
    }
}

void followCduCentre(const PlanLegs& legs, Cockpit& cockpit) {
    MapState& map = cockpit.map;
    if (map.routeListState == 0) return;
    if (const int leg = namedLeg(legs, cockpit)) map.routeListState = leg;
}

MapProjection settleRouteView(const FlightPlan& plan, Cockpit& cockpit) {
    MapState& map = cockpit.map;
    const EfisState& efis = cockpit.display.efis;
    followNdMode(cockpit);
    followCduCentre(plan.viewedLegs(), cockpit);
    map.mapRadius = modeRadius(cockpit);

    std::optional<GeoPoint> centre;
    if (efis.mode() == NdMode::Plan) {
        centre = planModeCentre(plan.viewedLegs(), cockpit);
    } else if (map.routeListState > 0 && efis.ndFormat == NdFormat::Centred) {
        // Without a mode name, stepping turns the centred map into the expanded plan view.
        if (map.planReloadCount == 0) map.planReloadCount = 1;
        if (const int stepped = steppedLeg(map); stepped <= plan.planLegs.count()) {
            map.mapRadius = kExpandedMapRadius;
            // Before the first leg, where a leg marked by the CDU can put it, the map stays put.
            if (const PlanLeg* leg = plan.planLegs.at(stepped)) centre = leg->position;
        }
    }

    MapProjection view = listProjection(cockpit);
    if (centre && isFinite(*centre)) view.reference = *centre;
    return view;
}

}  // namespace zar
