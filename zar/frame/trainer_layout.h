#pragma once

#include "zar/frame/displays.h"
#include "zar/platform/window.h"

namespace zar {

/// Latches the trainer's variant of layout 4, which its bezel picture selects: fixed views in a
/// maximised window. True while that variant is to be drawn.
bool takeOverForTrainer(Cockpit& cockpit, Window& window);

void drawTrainerLayout(Displays& displays);

}  // namespace zar
