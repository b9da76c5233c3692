#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "zar/platform/events.h"
#include "zar/platform/window.h"

namespace zar {

using OwnedSdlWindow = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

/// Null when the window system refuses.
std::unique_ptr<Window> makeSdlWindow(WindowRole role);

/// The role of the window with SDL's number `id`; nothing for the splash or a destroyed window.
std::optional<WindowRole> roleOfWindow(Uint32 id);

}  // namespace zar
