#pragma once

#include "zar/eicas/egt_dial.h"
#include "zar/eicas/n1_dial.h"

namespace zar {

enum class EngineDial { N1, Egt, N2, FuelFlow };

struct EngineDialMemory {
    N1DialMemory n1;
    EgtDialMemory egt;
    bool fuelAlertFlag = false;  ///< The fuel quantities showed a caution when last drawn.
};

void drawEngineDial(Scene& scene, EngineDialMemory& memory, EngineDial dial, int engine,
                    Point centre);

/// Both dials of a twin, engine 1 at `left`.
void drawDialPair(Scene& scene, EngineDialMemory& memory, EngineDial dial, Point left);

}  // namespace zar
