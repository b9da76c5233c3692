#pragma once

#include <string_view>

#include "zar/config/config_context.h"

namespace zar {

constexpr std::string_view kSettingsFile = "zar.ini";

/// Reads the keys that shape the window and the run, once, before the window opens. When
/// `customerLayout` is set afterwards, the caller ends any MCDU client that is still running.
void readStartSettings(const ConfigContext& context);

/// Reads all other keys, at start and on a reload, and asks for the artwork and the control panel
/// to be rebuilt. The caller gives the window its `windowCaption`; after the first call also its
/// title bar and border.
void DoIni(const ConfigContext& context);

/// Replaces the settings file by the settings as they stand, whole or not at all; keeps a file that
/// a reading missed and none read since. The caller first stores the window's corner in
/// `secondaryDisplayX` and `Y`, unless the window is minimised or still the benchmark's.
bool SaveIni(const ConfigContext& context);

}  // namespace zar
