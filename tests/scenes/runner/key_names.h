#pragma once

#include <string_view>

#include "zar/platform/events.h"

namespace zar {

/// The key press that a name such as "q", "f4" or "ctrl+shift+kp+" stands for.
KeyEvent keyNamed(std::string_view name);

/// Takes the leading "ctrl+", "shift+" and "alt+" off `name`.
Modifiers takeModifiers(std::string_view& name);

}  // namespace zar
