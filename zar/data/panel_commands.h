#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// Carries out one code of the panel command word. An unknown code does nothing.
void runPanelCommand(const Cycle& cycle, int code);

}  // namespace zar
