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
};

}  // namespace zar
