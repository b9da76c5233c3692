#pragma once

#include "zar/platform/window.h"
#include "zar/state/cockpit.h"

namespace zar {

/// Shows another layout. Each has a window rectangle of its own, so a normal window moves.
void switchLayout(Cockpit& cockpit, Window& window, int displayMode);

/// Steps to the next layout, and from the last to the first.
void BNext_Click(Cockpit& cockpit, Window& window);

/// Switches the smoothing of lines and text on or off.
void BQual_Click(Cockpit& cockpit);

}  // namespace zar
