#pragma once

#include <optional>
#include <string>

#include "zar/config/config_context.h"

// The files that a run folder must hold, and those that the program can make for itself.

namespace zar {

/// Why the program cannot start.
struct Refusal {
    std::string caption;
    std::string text;
};

/// Creates "sysvar.txt" with the engine variables, unless there is one.
void provideSysVarFile(const ConfigContext& context);

std::optional<Refusal> checkInstallation(const ConfigContext& context);

/// Makes a missing "zar.ini" from its backup, which a newly installed "_zar.ini" replaces first.
void restoreSettingsFile(const ConfigContext& context);

}  // namespace zar
