#pragma once

#include "zar/eicas/dials.h"

// The round-dial pages of a twin.

namespace zar {

/// N1, EGT, N2 and fuel flow.
void drawPrimaryEnginePage(Scene& scene, EngineDialMemory& memory);

/// N1, EGT and fuel flow.
void drawReducedEnginePage(Scene& scene, EngineDialMemory& memory);

/// N1 and EGT dials above columns of digits.
void drawDigitalEnginePage(Scene& scene, EngineDialMemory& memory);

/// N2 dials, fuel flow, and the oil and vibration scales.
void drawSecondaryEnginePage(Scene& scene, EngineDialMemory& memory);

}  // namespace zar
