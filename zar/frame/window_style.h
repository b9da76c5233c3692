#pragma once

#include "zar/platform/window.h"
#include "zar/state/layout_state.h"
#include "zar/state/settings.h"

namespace zar {

/// Keeps the window above all others, or releases it. The customer layout has its MCDU on top.
void SetTopMost(Window& window, const Settings& settings, bool onTop);

/// Removes or restores the title bar. A minimised window comes back maximised.
void ToggleTitleBar(Window& window, Settings& settings);

/// Removes or restores the sizing border.
void ToggleFrame(Window& window, Settings& settings);

/// Notes where a normal window lies as the rectangle of `view`.
void storeWindowBounds(const Window& window, LayoutView& view);

/// Moves a normal window to the rectangle of `view`, if it has one.
void restoreWindowBounds(Window& window, const LayoutView& view);

/// Gives the window the state in which it was last left, and then the rectangle of the layout.
void restoreWindow(Window& window, const LayoutState& layout, int displayMode);

}  // namespace zar
