#pragma once

#include "zar/config/config_context.h"

// "jxset.txt": where the operator has put the elements.

namespace zar {

/// False when the file is there but cannot be read: then this run's positions must not replace it.
bool readElementPositions(const ConfigContext& context);

/// Replaces the file whole or not at all, and keeps the old one as "jxset.backup.txt".
bool saveElementPositions(const ConfigContext& context);

}  // namespace zar
