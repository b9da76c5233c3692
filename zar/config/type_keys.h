#pragma once

#include <string_view>

#include "zar/config/config_context.h"

namespace zar {

/// Applies a type file key that stands for one value or one annunciator text. Keys that are also
/// settings ("epr", "aoamax", "refbankclean" ...) are left to `DoIniStuff`, which sees every line.
void applyTypeKey(const ConfigContext& context, std::string_view key, std::string_view value);

}  // namespace zar
