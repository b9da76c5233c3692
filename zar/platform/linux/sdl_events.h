#pragma once

#include <SDL.h>

#include <optional>

#include "zar/platform/events.h"

namespace zar {

/// The program's form of an SDL event; nothing for one that does not concern it.
std::optional<Event> translate(const SDL_Event& event);

}  // namespace zar
