#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"

namespace zar {

enum class ClassicGauge {
    OilPressure,
    OilTemperature,
    OilQuantity,
    Vibration,
    HydraulicPressure,
    HydraulicQuantity,
};

struct ClassicGaugeMemory {
    Numbered<double, 2> hydPressSmooth;  ///< Raw.
};

/// One small instrument of the older engine page, for engine or hydraulic system 1 or 2.
void OldEICAS(Scene& scene, ClassicGaugeMemory& memory, int engine, ClassicGauge kind,
              Point centre);

}  // namespace zar
