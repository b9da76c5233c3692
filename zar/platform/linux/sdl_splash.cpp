#include "zar/platform/linux/sdl_splash.h"

#include <SDL.h>
#include <SDL_test_font.h>

#include <utility>

#include "zar/platform/linux/sdl_window.h"
#include "zar/platform/splash_style.h"

namespace zar {
namespace {

/// SDL's own small font serves here: the display font is not loaded yet.
constexpr int kMagnification = 2;

void setShade(SDL_Renderer* renderer, splash::Shade shade) {
    SDL_SetRenderDrawColor(renderer, shade.red, shade.green, shade.blue, SDL_ALPHA_OPAQUE);
}

void drawLines(SDL_Renderer* renderer, const std::vector<std::string>& lines) {
    setShade(renderer, splash::kBackground);
    SDL_RenderClear(renderer);
    SDL_RenderSetScale(renderer, kMagnification, kMagnification);

    setShade(renderer, splash::kHeading);
    int top = splash::kFirstLineTop;
    for (const std::string& line : lines) {
        const int width = FONT_CHARACTER_SIZE * static_cast<int>(line.size());
        const int left = (splash::kSize.width / kMagnification - width) / 2;
        SDLTest_DrawString(renderer, left, top / kMagnification, line.c_str());
        setShade(renderer, splash::kText);
        top += splash::kLinePitch;
    }
    SDL_RenderFlush(renderer);
    SDLTest_CleanupTextDrawing();
}

class SdlSplash final : public Splash {
public:
    explicit SdlSplash(OwnedSdlWindow window) : window_(std::move(window)) {
        setLines({});
        SDL_AddEventWatch(repaintWhenExposed, window_.get());
    }

    ~SdlSplash() override { SDL_DelEventWatch(repaintWhenExposed, window_.get()); }

    void setLines(const std::vector<std::string>& lines) override {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window_.get()));
        if (!renderer) return;
        drawLines(renderer, lines);
        SDL_DestroyRenderer(renderer);
        SDL_UpdateWindowSurface(window_.get());
    }

private:
    static int repaintWhenExposed(void* window, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(static_cast<SDL_Window*>(window));
        }
        return 0;
    }

    OwnedSdlWindow window_;
};

}  // namespace

std::unique_ptr<Splash> makeSdlSplash() {
    // An accelerated surface would take the current OpenGL context away from the main window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    OwnedSdlWindow window(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, splash::kSize.width,
                         splash::kSize.height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR),
        SDL_DestroyWindow);
    if (!window) return nullptr;
    return std::make_unique<SdlSplash>(std::move(window));
}

}  // namespace zar
