#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar {

struct EngineTapeMemory {
    PerEngine<double> eprShown;      ///< Stands still while the simulator is away.
    PerEngine<Stamp> revShownSince;  ///< Set while the reverser is out.
};

/// One engine's tapes and readouts, for the present page. Every engine's N1 and N2 below 0.1 are
/// left at 0 for the drawers that follow.
void crtEnginesGau(Scene& scene, EngineTapeMemory& memory, int engine, Point origin);

}  // namespace zar
