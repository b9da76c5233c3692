#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "zar/platform/event_queue.h"
#include "zar/platform/linux/child_processes.h"
#include "zar/platform/linux/sdl_events.h"
#include "zar/platform/linux/sdl_splash.h"
#include "zar/platform/linux/sdl_window.h"
#include "zar/platform/native_platform.h"
#include "zar/platform/paths.h"

namespace zar {
namespace {

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(Invocation invocation)
        : invocation_(std::move(invocation)), processes_(invocation_.folder) {}

    ~SdlPlatform() override { SDL_Quit(); }

    const Invocation& invocation() const override { return invocation_; }
    std::unique_ptr<Window> createWindow(WindowRole role) override { return makeSdlWindow(role); }
    std::unique_ptr<Splash> createSplash() override { return makeSdlSplash(); }

    std::optional<Event> pollEvent() override {
        SDL_Event received;
        while (events_.empty() && SDL_PollEvent(&received)) {
            if (const auto event = translate(received)) events_.push(*event);
        }
        return events_.pop();
    }

    void waitForEvent(int milliseconds) override {
        if (events_.empty()) SDL_WaitEventTimeout(nullptr, std::max(milliseconds, 0));
    }

    void showError(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
    }

    void showNotice(const std::string& caption, const std::string& text) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                 nullptr);
    }

    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    /// From the environment's numeric locale, without making it the program's.
    std::string decimalSeparator() const override {
        try {
            return {std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point()};
        } catch (const std::runtime_error&) {
            return ".";
        }
    }

    /// SDL has no hold on the keyboard's lights.
    void setLight(LockLight, bool) override {}

    std::unique_ptr<Library> loadLibrary(const std::string& fileName) override {
        return loadSharedLibrary(resolvePath(invocation_.folder, fileName));
    }

    Processes& processes() override { return processes_; }

    void shutDownComputer(Shutdown kind) override {
        processes_.start(kind == Shutdown::Restart ? "/sbin/reboot" : "/sbin/poweroff", {},
                         StartStyle::Hidden);
    }

private:
    Invocation invocation_;
    ChildProcesses processes_;
    EventQueue events_;
};

bool connectToDisplay() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    // Finding no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

std::unique_ptr<Platform> makeNativePlatform(int argc, const char* const* argv) {
    if (connectToDisplay()) return std::make_unique<SdlPlatform>(currentInvocation(argc, argv));

    std::fputs("No display could be opened: check DISPLAY or WAYLAND_DISPLAY.\n", stderr);
    SDL_Quit();
    return nullptr;
}

}  // namespace zar
