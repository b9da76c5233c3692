#pragma once

#include "zar/navdata/flight_plan.h"
#include "zar/navdata/route_drawing.h"

namespace zar {

struct ConfigContext;

/// Finds the current plan among all its sources, reads it into `plan` and says what it shows.
RouteDrawing readFlightPlan(FlightPlan& plan, const ConfigContext& context);

}  // namespace zar
