#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// Core speed. Also tells the systems program whether the engine is past starter cut-out.
void crtN2Dial(Scene& scene, int engine, Point centre);

/// Fuel flow, or on request the fuel used. The dial's centre lies a little above `position`.
void crtFFDial(Scene& scene, int engine, Point position);

/// The full scale that holds `flow`, in thousands an hour: a multiple of 6 that never shrinks.
double grownFuelFlowScale(double fuelFlowMax, double flow);

}  // namespace zar
