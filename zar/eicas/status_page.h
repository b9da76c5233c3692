#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar {

struct StatusPageMemory {
    Numbered<double, 2> hydPressShown;  ///< Systems A and B, psi.
    double rudderShown = 0;             ///< Drawing units.
    Stamp controlLoadWaitStart;
};

/// What an instructor's failure takes off the pressure of hydraulic system 1 or 2, psi.
double pressureLoss(int failureCode, int system);

/// Refreshes `hydPress` and `hydQty`, and eases the pressures that the status page shows.
void readHydraulics(Scene& scene, StatusPageMemory& memory);

/// The 737's hydraulics, brakes, control loading and flight control surfaces.
void drawEngineStatusPage(Scene& scene, StatusPageMemory& memory);

}  // namespace zar
