#pragma once

#include <string_view>

#include "zar/config/config_context.h"
#include "zar/state/cdu_type_record.h"

// What the CDU program publishes in the network folder.

namespace zar {

/// Sets `netDirMissing` unless a file's path begins with `path` and one can be written there.
void ChecknetDir(const ConfigContext& context, std::string_view path);

/// Fields that `bytes` is too short for are zero.
CduTypeRecord decodeCduTypeRecord(std::string_view bytes);

/// Reads "cdutype.bin" when it has changed, and takes its weight unit. False when there is none.
bool readCduTypeRecord(const ConfigContext& context);

}  // namespace zar
