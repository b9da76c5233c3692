#pragma once

#include <string>

namespace zar {

/// How this copy of the program was started.
struct Invocation {
    /// The executable's name without folder and extension.
    std::string programName = "zar";
    /// The full path of the run folder: the current folder at the start.
    std::string folder = ".";
    /// The arguments, separated by blanks.
    std::string commandLine{};
};

/// That of the running process, from the arguments of `main`.
Invocation currentInvocation(int argc, const char* const* argv);

}  // namespace zar
