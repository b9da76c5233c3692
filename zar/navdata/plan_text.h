#pragma once

#include <string_view>

#include "zar/navdata/plan_leg.h"

// Plans that come as text. Reading stops at `kMostPlanLegs`; docs/formats.md has the layouts.

namespace zar {

struct ArincRoute {
    PlanLegs legs;      ///< Leg n is line n.
    int markedLeg = 0;  ///< The last line with a star; 0 none.
};

ArincRoute parseArincRoute(std::string_view text);

/// A line that lacks a field is passed over.
PlanLegs parseSbpPlan(std::string_view text);

/// The simulator's own plan, as lines of text or as XML. A broken waypoint is passed over.
PlanLegs parseSimulatorPlan(std::string_view text);

}  // namespace zar
