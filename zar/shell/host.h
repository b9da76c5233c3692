#pragma once

#include <string>
#include <string_view>

#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/platform/platform.h"

namespace zar {

/// What the program's files are named after, whatever the executable is called.
constexpr std::string_view kProgramBaseName = "zar";

/// All that the program gets from outside.
struct Host {
    Platform& platform;
    FileSystem& files;
    Clock& clock;
    /// The public key that an update must be signed with; empty in a build that takes none.
    std::string updateKey;

    const std::string& programName() const { return platform.invocation().programName; }
    std::string logFileName() const { return programName() + ".log"; }
};

}  // namespace zar
