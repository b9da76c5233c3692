#pragma once

#include "zar/eicas/classic_gauges.h"
#include "zar/eicas/dials.h"

namespace zar {

/// All of a 737's engine, fuel and hydraulic indications on one display.
void drawCompactEnginePage(Scene& scene, EngineDialMemory& dials, ClassicGaugeMemory& gauges);

}  // namespace zar
