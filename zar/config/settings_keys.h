#pragma once

#include <string>
#include <string_view>

#include "zar/config/config_context.h"

// The keys of "zar.ini", by who may set them. Keys are compared in lower case only, and an unknown
// key does nothing.

namespace zar {

/// What "TCASAltRange=0" stands for, ft.
constexpr int kFullTcasAltRange = 50000;

/// Applies a key that must be known before the window opens, and so is read only at start.
void applyStartKey(const ConfigContext& context, std::string_view key, std::string_view value);

/// Applies a line of the settings pass: a key that only the settings file can set, then one that
/// `DoIniStuff` applies.
void applySettingsLine(const ConfigContext& context, std::string_view key, std::string_view value);

/// Applies a key that a type file, the avionics file and the operator's prompt can set as well.
void DoIniStuff(const ConfigContext& context, std::string_view key, std::string_view value);

/// "Tarnwell Vistaframe - Build 100"
std::string productCaption();

/// The first "*.img" file of the run folder; empty when there is none.
std::string firstBezelPicture(FileSystem& files);

}  // namespace zar
