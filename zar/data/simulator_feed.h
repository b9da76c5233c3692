#pragma once

#include "zar/data/cycle.h"
#include "zar/link/readings.h"

namespace zar {

/// Polls the simulator. A link that has failed is opened again, so a simulator that comes back
/// is found by itself.
reading::Flight pollSimulator(const DataContext& context);

/// The state of the simulator, and which sibling programs run.
void readSimulatorState(const Cycle& cycle);

}  // namespace zar
