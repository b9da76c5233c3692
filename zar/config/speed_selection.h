#pragma once

#include "zar/config/type_file.h"

namespace zar {

/// Chooses the V-speeds and the stall speed that the displays show: the CDU's where it has them,
/// else those of the type's tables for the current flap setting.
void selectSpeeds(Cockpit& cockpit, const TypeFileResult& file, Log& log);

}  // namespace zar
