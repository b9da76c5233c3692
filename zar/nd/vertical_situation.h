#pragma once

#include "zar/draw/scene.h"

namespace zar {

class PlanLegs;

/// The altitude at the top of the side view, ft: a multiple of 6000.
double profileTop(const Cockpit& cockpit, const PlanLegs& profile);

/// The side view of the flight ahead, while the terrain switch is on. The origin is at the
/// display's centre, which lies at `centre` in the clip frame.
void drawVerticalSituation(Scene& scene, Point centre);

}  // namespace zar
