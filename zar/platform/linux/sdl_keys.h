#pragma once

#include <SDL.h>

#include <optional>

#include "zar/platform/keys.h"

namespace zar {

/// The code that Windows would report for this key; nothing for a key the program cannot use.
std::optional<Key> keyOf(const SDL_Keysym& key);

/// `state` is a mask of SDL's KMOD values.
Modifiers modifiersOf(unsigned state);

}  // namespace zar
