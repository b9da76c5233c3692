#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zar/base/file_system.h"
#include "zar/base/log.h"

namespace zar {

/// Whether `path` names an ordinary file that is not empty. A slow look at the length of a file
/// that is there is logged, since it shows as a stutter and usually means trouble with the network
/// folder; a miss is never logged.
bool FileExists(FileSystem& files, Log& log, std::string_view path);

/// Copies `source` over `destination`, with its change time, and logs a failure. True when
/// `destination` now holds the bytes of `source`; any failure, an empty source too, leaves it
/// untouched.
bool SafeFileCopy(FileSystem& files, Log& log, std::string_view source,
                  std::string_view destination);

/// How `readOrReport` looks at a file before it reads it: as `FileExists` does, a slow look at a
/// file that is there logged, or, for a file that has just been tested, plainly.
enum class FileLook { AsFileExists, Plain };

/// The whole of a file that holds the operator's settings, arrangement or data. One that stands
/// there but cannot be taken (too large, unreadable, not a file) is logged with its name and why;
/// a missing or empty one is nothing, without a word.
std::optional<std::string> readOrReport(FileSystem& files, Log& log, std::string_view path,
                                        FileLook look = FileLook::AsFileExists);

/// `FileSystem::replace`, with a failure logged by the file's name and why.
bool replaceOrReport(FileSystem& files, Log& log, std::string_view path, std::string_view bytes,
                     std::string_view temporary);

/// Takes `version` as the program's and publishes it in "pfdversion.txt".
bool ArincVersion(FileSystem& files, int version, int& programVersion);

}  // namespace zar
