#pragma once

#include "zar/navdata/plan_leg.h"

namespace zar {

/// Who wrote the newest plan.
enum class PlanSource { Cdu, SbpFile, Simulator };

/// The routes as last loaded.
struct FlightPlan {
    PlanLegs planLegs;      ///< The named points of the active route.
    PlanLegs planViewLegs;  ///< The modified route that the CDU has not executed yet.
    PlanLegs tempPlanLegs;  ///< The vertical profile: what lies ahead, with the tops of climb.
    PlanLegs planLegsAux;   ///< The route of "arinc.txt".

    PlanSource planSourceKind = PlanSource::Cdu;
    bool fsplansMissing = false;  ///< The simulator's plan folder is not searched again.

    /// The legs that the plan view steps through.
    const PlanLegs& viewedLegs() const { return planViewLegs.empty() ? planLegs : planViewLegs; }
};

}  // namespace zar
