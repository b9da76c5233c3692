#pragma once

#include "zar/eicas/alert_rules.h"
#include "zar/link/sim_texts.h"

namespace zar {

struct UpperBlockMemory {
    AlertGenerator alerts;
    AdvisoryText advisory;
    Stamp gearChangeTime;
};

/// All of the upper EICAS that is no engine gauge. The program's own alerts are raised and the
/// flap detents learned only while it is drawn.
void crtContrA(Scene& scene, UpperBlockMemory& memory, Point origin);

}  // namespace zar
