#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zar/base/file_tools.h"

namespace zar {

struct Cockpit;

/// What the readers and writers of the configuration files work with.
struct ConfigContext {
    Cockpit& cockpit;
    FileSystem& files;
    Log& log;

    /// An empty file counts as missing.
    bool exists(std::string_view path) const { return FileExists(files, log, path); }

    /// Nothing for a file that is missing, empty or cannot be read.
    std::optional<std::string> read(std::string_view path) const {
        return exists(path) ? files.read(path) : std::nullopt;
    }

    /// The same for a file of the operator's, whose refusal is worth a line in the log.
    std::optional<std::string> readOrReport(std::string_view path,
                                            FileLook look = FileLook::AsFileExists) const {
        return zar::readOrReport(files, log, path, look);
    }

    /// Replaces a file whole or leaves it as it was, and logs a failure.
    bool replace(std::string_view path, std::string_view bytes, std::string_view temporary) const {
        return replaceOrReport(files, log, path, bytes, temporary);
    }
};

}  // namespace zar
