#pragma once

#include <string_view>

#include "zar/base/file_system.h"
#include "zar/base/log.h"

namespace zar {

/// Whether `path` names an ordinary file that is not empty. A slow answer is logged, since it
/// shows as a stutter and usually means trouble with the network folder.
bool FileExists(FileSystem& files, Log& log, std::string_view path);

/// Copies `source` over `destination` and logs a failure. True when `destination` now holds the
/// bytes of `source`; any failure, an empty source too, leaves it untouched.
bool SafeFileCopy(FileSystem& files, Log& log, std::string_view source,
                  std::string_view destination);

/// Takes `version` as the program's and publishes it in "pfdversion.txt".
bool ArincVersion(FileSystem& files, int version, int& programVersion);

}  // namespace zar
