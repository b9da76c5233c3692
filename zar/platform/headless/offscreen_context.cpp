#include "zar/platform/headless/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of this compiler takes a dynamic thread-local block that starts 16 bytes past a
// page for an old C library's, reads a size from before it, and crashes scanning that range. The
// graphics driver's shader compiler keeps such blocks, so the sanitizer leaves them to the C
// library, where the leak checker finds them as the heap blocks they are.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace zar {
namespace {

// clang-format off
constexpr std::array<EGLint, 13> kPixelFormat = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
    EGL_DEPTH_SIZE, 1,
    EGL_NONE};
// clang-format on

/// The display is shared by every context of the process, so it is never terminated.
class EglContext final : public OffscreenContext {
public:
    EglContext(EGLDisplay display, EGLConfig config)
        : display_(display),
          config_(config),
          context_(eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr)) {}

    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    ~EglContext() override {
        if (isCurrent()) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }

    bool usable() const { return context_ != EGL_NO_CONTEXT && surface_ != EGL_NO_SURFACE; }

    void makeCurrent() override { eglMakeCurrent(display_, surface_, surface_, context_); }
    void swapBuffers() override { eglWaitClient(); }
    Acceleration acceleration() const override { return {.generic = true}; }

    void resize(PixelSize size) override {
        const std::array<EGLint, 5> extent = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height,
                                              EGL_NONE};
        EGLSurface fresh = eglCreatePbufferSurface(display_, config_, extent.data());
        if (fresh == EGL_NO_SURFACE) return;

        EGLSurface old = std::exchange(surface_, fresh);
        if (isCurrent()) makeCurrent();
        if (old != EGL_NO_SURFACE) eglDestroySurface(display_, old);
    }

private:
    bool isCurrent() const {
        return context_ != EGL_NO_CONTEXT && eglGetCurrentContext() == context_;
    }

    EGLDisplay display_;
    EGLConfig config_;
    EGLContext context_;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

}  // namespace

std::unique_ptr<OffscreenContext> makeOffscreenContext(PixelSize size) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) return nullptr;

    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, kPixelFormat.data(), &config, 1, &found) || found == 0)
        return nullptr;

    auto context = std::make_unique<EglContext>(display, config);
    context->resize(size);
    if (!context->usable()) return nullptr;
    context->makeCurrent();
    return context;
}

}  // namespace zar
