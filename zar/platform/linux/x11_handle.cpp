#include "zar/platform/linux/x11_handle.h"

#include <SDL_syswm.h>

namespace zar {

std::uint32_t x11Handle(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<std::uint32_t>(info.info.x11.window);
}

}  // namespace zar
