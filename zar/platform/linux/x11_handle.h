#pragma once

#include <cstdint>

struct SDL_Window;

namespace zar {

/// The window's X11 number; 0 on another window system. It has a file to itself because the X11
/// headers define everyday words as macros.
std::uint32_t x11Handle(SDL_Window* window);

}  // namespace zar
