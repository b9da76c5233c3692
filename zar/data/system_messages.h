#pragma once

#include <string_view>

#include "zar/data/cycle.h"

namespace zar {

inline constexpr std::string_view kMessageFile = "messages.txt";

/// Empties the alert list and, in a window that has shown it, loads the systems program's texts.
void ResetSysMessages(const DataContext& context);

/// Raises or clears each of those texts by its bit in the interface area.
void raiseSystemMessages(const Cycle& cycle);

}  // namespace zar
