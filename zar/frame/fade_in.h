#pragma once

#include "zar/state/display_state.h"

namespace zar {

/// Raises the brightness towards the saved one after a start or a change of power. True when the
/// brightness has changed, so that the artwork must be compiled again.
bool advanceFadeIn(DisplayState& display, double now);

}  // namespace zar
