#pragma once

#include "zar/platform/window.h"
#include "zar/state/cockpit.h"

namespace zar {

/// Puts the arrangement of the layout being shown back to the built-in one, made for a 4:3 screen.
void resetLayout(Cockpit& cockpit, Window& window);

/// Gives every layout the built-in arrangement: for a start without a state record. Elements that
/// the operator has placed stay where they are.
void arrangeFirstStart(Cockpit& cockpit);

/// Gives every layout its built-in maximised view, drawn back until all of it shows on `screen`.
void fitViewsToScreen(Cockpit& cockpit, PixelSize screen);

/// Where one of the six displays stands; at its built-in place if it was never given one.
ElementPlacement sixDisplayPlacement(const LayoutState& layout, ElementId id);

}  // namespace zar
