#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar {

/// What the three lights of one engine remember.
struct EngineLightState {
    double lastN2 = 0;
    bool lowOilAtLowN2 = false;  ///< The oil pressure was low before the engine ran.
    Stamp lowOilRunTime;         ///< When it fell with the engine running.
};

struct EngineLightsMemory {
    Numbered<EngineLightState, 2> engines;
    bool errfuelWritten = false;
};

/// The 737's start valve, oil filter and low oil pressure lights. Also passes a change of
/// `fuelAlertFlag` on to the systems program.
void drawEngineLights(Scene& scene, EngineLightsMemory& memory, bool fuelAlertFlag);

}  // namespace zar
