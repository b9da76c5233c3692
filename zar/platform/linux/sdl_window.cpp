#include "zar/platform/linux/sdl_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "zar/platform/linux/x11_handle.h"

namespace zar {
namespace {

constexpr const char* kRoleProperty = "role";

SDL_bool sdlBool(bool value) { return value ? SDL_TRUE : SDL_FALSE; }

/// The width of what the window manager draws around the client area.
struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Whether the current context draws with a graphics card's help; nothing where the GLX of the
/// display cannot tell.
std::optional<bool> rendererAccelerated() {
    using Query = int (*)(int attribute, unsigned* value);
    constexpr int kAccelerated = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return std::nullopt;
    const auto query =
        reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
    unsigned accelerated = 0;
    if (!query || query(kAccelerated, &accelerated) == 0) return std::nullopt;
    return accelerated != 0;
}

class SdlContext final : public GlContext {
public:
    SdlContext(SDL_Window* window, SDL_GLContext context)
        : window_(window), context_(context, SDL_GL_DeleteContext) {}

    void makeCurrent() override { SDL_GL_MakeCurrent(window_, context_.get()); }
    void swapBuffers() override { SDL_GL_SwapWindow(window_); }

    /// SDL reports only what it was asked for, so the renderer itself is asked where it can
    /// answer: Mesa's software renderer is the system's own, as the generic format is on Windows.
    Acceleration acceleration() const override {
        if (const auto accelerated = rendererAccelerated()) return {.generic = !*accelerated};
        int accelerated = 0;
        SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated);
        return {.generic = accelerated == 0};
    }

private:
    SDL_Window* window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
};

class SdlWindow final : public Window {
public:
    SdlWindow(WindowRole role, OwnedSdlWindow window) : role_(role), window_(std::move(window)) {
        SDL_SetWindowData(sdl(), kRoleProperty, &role_);
    }

    void setVisible(bool visible) override {
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN,
                    role_ == WindowRole::Main ? "0" : "1");
        visible ? SDL_ShowWindow(sdl()) : SDL_HideWindow(sdl());
    }

    void setCaption(const std::string& caption) override {
        SDL_SetWindowTitle(sdl(), caption.c_str());
    }
    void bringToFront() override { SDL_RaiseWindow(sdl()); }

    WindowState state() const override {
        if (has(SDL_WINDOW_MINIMIZED)) return WindowState::Minimised;
        return boundsBeforeFilling_ || has(SDL_WINDOW_MAXIMIZED) ? WindowState::Maximised
                                                                 : WindowState::Normal;
    }

    void setState(WindowState wanted) override {
        if (wanted == state()) return;
        if (wanted == WindowState::Minimised) return SDL_MinimizeWindow(sdl());
        SDL_RestoreWindow(sdl());
        if (boundsBeforeFilling_)
            setOuterPixels(*std::exchange(boundsBeforeFilling_, std::nullopt));
        if (wanted == WindowState::Maximised) maximise();
    }

    PixelSize clientSize() const override {
        PixelSize size;
        SDL_GetWindowSize(sdl(), &size.width, &size.height);
        return size;
    }

    void setTitleBar(bool shown) override {
        const WindowPixels outer = outerPixels();
        SDL_SetWindowBordered(sdl(), sdlBool(shown));
        SDL_PumpEvents();
        if (boundsBeforeFilling_) return fillScreen();
        if (state() == WindowState::Normal) setOuterPixels(outer);
    }

    void setSizingBorder(bool shown) override { SDL_SetWindowResizable(sdl(), sdlBool(shown)); }
    void setTopmost(bool topmost) override { SDL_SetWindowAlwaysOnTop(sdl(), sdlBool(topmost)); }
    void setPointerVisible(bool visible) override {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }

    std::uint32_t nativeHandle() const override { return x11Handle(sdl()); }

    /// Under X11 the client area is a window of its own already.
    std::uint32_t holderAreaHandle() const override { return nativeHandle(); }

    GlCreation createGlContext() override {
        if (!has(SDL_WINDOW_OPENGL)) return {.failure = GlFailure::NoPixelFormat};
        SDL_GLContext context = SDL_GL_CreateContext(sdl());
        if (!context) return {.failure = GlFailure::NoContext};
        return {.context = std::make_unique<SdlContext>(sdl(), context)};
    }

private:
    SDL_Window* sdl() const { return window_.get(); }
    bool has(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(sdl()) & flag) != 0; }

    Borders borders() const {
        Borders edge;
        SDL_GetWindowBordersSize(sdl(), &edge.top, &edge.left, &edge.bottom, &edge.right);
        return edge;
    }

    WindowPixels outerPixels() const override {
        const Borders edge = borders();
        const PixelSize client = clientSize();
        PixelPoint origin;
        SDL_GetWindowPosition(sdl(), &origin.x, &origin.y);
        return {origin.x - edge.left, origin.y - edge.top, client.width + edge.left + edge.right,
                client.height + edge.top + edge.bottom};
    }

    void setOuterPixels(const WindowPixels& outer) override {
        const Borders edge = borders();
        SDL_SetWindowSize(sdl(), std::max(1, outer.width - edge.left - edge.right),
                          std::max(1, outer.height - edge.top - edge.bottom));
        SDL_SetWindowPosition(sdl(), outer.left + edge.left, outer.top + edge.top);
    }

    /// A cockpit computer may run no window manager, and none maximises a window of fixed size.
    void maximise() {
        const WindowPixels before = outerPixels();
        if (has(SDL_WINDOW_RESIZABLE)) SDL_MaximizeWindow(sdl());
        SDL_PumpEvents();
        if (outerPixels() != before) return;
        boundsBeforeFilling_ = before;
        fillScreen();
    }

    void fillScreen() {
        SDL_Rect screen{};
        const auto measure =
            has(SDL_WINDOW_BORDERLESS) ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds;
        if (measure(SDL_GetWindowDisplayIndex(sdl()), &screen) != 0) return;
        setOuterPixels({screen.x, screen.y, screen.w, screen.h});
    }

    WindowRole role_;
    OwnedSdlWindow window_;
    /// Set while the window is maximised by hand.
    std::optional<WindowPixels> boundsBeforeFilling_;
};

OwnedSdlWindow openHidden(Uint32 flags) {
    constexpr PixelSize kFirstSize = {640, 480};
    return {SDL_CreateWindow("", 0, 0, kFirstSize.width, kFirstSize.height,
                             flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE),
            SDL_DestroyWindow};
}

/// Without a pixel format the window opens all the same, and its context reports the failure.
OwnedSdlWindow openForOpenGl() {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 1);
    OwnedSdlWindow window = openHidden(SDL_WINDOW_OPENGL);
    return window ? std::move(window) : openHidden(0);
}

}  // namespace

std::unique_ptr<Window> makeSdlWindow(WindowRole role) {
    OwnedSdlWindow window = role == WindowRole::Main ? openForOpenGl() : openHidden(0);
    if (!window) return nullptr;
    return std::make_unique<SdlWindow>(role, std::move(window));
}

std::optional<WindowRole> roleOfWindow(Uint32 id) {
    const void* role = SDL_GetWindowData(SDL_GetWindowFromID(id), kRoleProperty);
    if (!role) return std::nullopt;
    return *static_cast<const WindowRole*>(role);
}

}  // namespace zar
