#pragma once

#include "zar/config/config_context.h"

// "zar.set": the display layout, its views and windows, and what the displays were showing.

namespace zar {

enum class StateRecord { Restored, Missing, Unreadable };

/// Restores what the last exit saved and repairs what is missing from it. Comes after the first
/// `DoIni`, since it wins over the settings and depends on the cockpit side.
StateRecord restoreStateRecord(const ConfigContext& context);

/// The caller first stores the window in `LayoutState`: its state and the current view's rectangle.
bool saveStateRecord(const ConfigContext& context);

}  // namespace zar
