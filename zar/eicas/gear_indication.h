#pragma once

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

namespace zar {

/// The gear box of the upper EICAS. `gearChangeTime` is when the gear was last seen not up.
void drawGearIndication(Scene& scene, Stamp& gearChangeTime);

}  // namespace zar
