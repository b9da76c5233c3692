#pragma once

#include "zar/navdata/flight_plan.h"
#include "zar/navdata/map_projection.h"

namespace zar {

struct Cockpit;

/// Holds the plan view's step at 0 in the other modes, and at 1 or more in its own.
void followNdMode(Cockpit& cockpit);

/// In the plan view, steps to the waypoint on which the CDU centres this side.
void followCduCentre(const PlanLegs& legs, Cockpit& cockpit);

/// Settles the plan view's step and `mapRadius`, and says how this side's route is to be laid out.
MapProjection settleRouteView(const FlightPlan& plan, Cockpit& cockpit);

}  // namespace zar
