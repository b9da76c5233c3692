// Preloaded into the program by the real-window test: writes the moment at which each frame is
// shown, in seconds of the monotonic clock, to the file that FRAME_TIMES names.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

std::FILE* openTimes() {
    const char* name = std::getenv("FRAME_TIMES");
    return name ? std::fopen(name, "w") : nullptr;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::FILE* const times = openTimes();
    swap(window);
    if (!times) return;

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(times, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
    std::fflush(times);
}
