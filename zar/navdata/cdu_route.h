#pragma once

#include <span>

#include "zar/navdata/flight_plan.h"
#include "zar/navdata/route_drawing.h"

// The plans that the CDU program publishes, as `decodePlan` gives them.

namespace zar {

struct Cockpit;

/// What the labels of the active route hand on to its lines.
struct RouteOutline {
    int sectionFirst = 0;  ///< The legs of `planLegs` between which a thin line runs; 0 none.
    int sectionLast = 0;
    bool activeCourseLeg = false;  ///< The active leg is flown on a course.
};

/// Adds the route that has not been executed yet, and puts its legs into `planLegs`.
void addModifiedRoute(RouteDrawing& drawing, std::span<const PlanLeg> records, FlightPlan& plan,
                      Cockpit& cockpit);

/// Adds the symbols and texts of the active route. Fills `planLegs` and `tempPlanLegs`, and tells
/// the cockpit of the active leg and the runway.
RouteOutline addRouteLabels(RouteDrawing& drawing, std::span<PlanLeg> records, FlightPlan& plan,
                            Cockpit& cockpit);

/// Adds its path, with holds, vectors and intercept courses.
void addRouteLines(RouteDrawing& drawing, std::span<const PlanLeg> records,
                   const RouteOutline& outline, const PlanLegs& planLegs, double magVar);

}  // namespace zar
