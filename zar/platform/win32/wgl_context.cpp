#include "zar/platform/win32/wgl_context.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zar {
namespace {

/// Sets the format closest to what the displays need, and describes it.
std::optional<PIXELFORMATDESCRIPTOR> setupPixelFormat(HDC device) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 16;
    format.cDepthBits = 1;
    format.iLayerType = PFD_MAIN_PLANE;

    const int index = ChoosePixelFormat(device, &format);
    if (index == 0) return std::nullopt;
    DescribePixelFormat(device, index, sizeof format, &format);
    if (!SetPixelFormat(device, index, &format)) return std::nullopt;
    return format;
}

/// A desktop of 256 colours gets a copy of the system palette; null on any other.
HPALETTE setupPalette(HDC device, const PIXELFORMATDESCRIPTOR& format) {
    if ((format.dwFlags & PFD_NEED_PALETTE) == 0) return nullptr;

    // LOGPALETTE, with room for its entries.
    struct {
        WORD version = 0x300;
        WORD count = 0;
        std::array<PALETTEENTRY, 256> entries{};
    } colours;
    colours.count = static_cast<WORD>(1 << std::min<int>(format.cColorBits, 8));
    for (int i = 0; i < colours.count; ++i) {
        const auto grey = static_cast<BYTE>(i);
        colours.entries[i] = {grey, grey, grey, 0};
    }
    GetSystemPaletteEntries(device, 0, colours.count, colours.entries.data());

    const HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&colours));
    if (!palette) return nullptr;
    SelectPalette(device, palette, FALSE);
    RealizePalette(device);
    return palette;
}

class WglContext final : public GlContext {
public:
    WglContext(HDC device, const PIXELFORMATDESCRIPTOR& format)
        : device_(device),
          formatFlags_(format.dwFlags),
          palette_(setupPalette(device, format)),
          context_(wglCreateContext(device)) {}

    WglContext(const WglContext&) = delete;
    WglContext& operator=(const WglContext&) = delete;

    ~WglContext() override {
        if (isCurrent()) wglMakeCurrent(nullptr, nullptr);
        if (context_) wglDeleteContext(context_);
        if (!palette_) return;
        SelectPalette(device_, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        DeleteObject(palette_);
    }

    bool isCurrent() const { return context_ && wglGetCurrentContext() == context_; }

    void makeCurrent() override { wglMakeCurrent(device_, context_); }
    void swapBuffers() override { SwapBuffers(device_); }

    Acceleration acceleration() const override {
        return {.generic = (formatFlags_ & PFD_GENERIC_FORMAT) != 0,
                .genericAccelerated = (formatFlags_ & PFD_GENERIC_ACCELERATED) != 0};
    }

private:
    /// The window's own, which needs no release.
    HDC device_;
    DWORD formatFlags_;
    HPALETTE palette_;
    HGLRC context_;
};

}  // namespace

GlCreation makeWglContext(HWND window) {
    const HDC device = GetDC(window);
    const auto format = setupPixelFormat(device);
    if (!format) return {.failure = GlFailure::NoPixelFormat};

    auto context = std::make_unique<WglContext>(device, *format);
    context->makeCurrent();
    if (!context->isCurrent()) return {.failure = GlFailure::NoContext};
    return {.context = std::move(context)};
}

}  // namespace zar
