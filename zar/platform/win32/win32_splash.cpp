#include "zar/platform/win32/win32_splash.h"

#include "zar/platform/splash_style.h"
#include "zar/platform/win32/window_handle.h"

namespace zar {
namespace {

constexpr int kFontPixels = 24;

COLORREF colourOf(splash::Shade shade) { return RGB(shade.red, shade.green, shade.blue); }

WindowPixels middleOfScreen() {
    const auto [width, height] = splash::kSize;
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height};
}

void drawLines(HDC device, const std::vector<std::string>& lines) {
    const RECT whole = {0, 0, splash::kSize.width, splash::kSize.height};
    SetDCBrushColor(device, colourOf(splash::kBackground));
    FillRect(device, &whole, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));

    const HFONT font = CreateFontA(kFontPixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                   FF_SWISS, "Arial");
    const HGDIOBJ formerFont = SelectObject(device, font);
    SetBkMode(device, TRANSPARENT);
    SetTextAlign(device, TA_CENTER | TA_TOP);
    SetTextColor(device, colourOf(splash::kHeading));
    int top = splash::kFirstLineTop;
    for (const std::string& line : lines) {
        TextOutA(device, splash::kSize.width / 2, top, line.data(), static_cast<int>(line.size()));
        SetTextColor(device, colourOf(splash::kText));
        top += splash::kLinePitch;
    }
    SelectObject(device, formerFont);
    DeleteObject(font);
}

/// Paints the lines, and keeps the window from being closed.
struct SplashPicture final : MessageHandler {
    std::optional<LRESULT> answer(const Message& message) override {
        if (message.id == WM_CLOSE) return 0;
        if (message.id != WM_PAINT) return std::nullopt;
        PAINTSTRUCT painting;
        drawLines(BeginPaint(message.window, &painting), lines);
        EndPaint(message.window, &painting);
        return 0;
    }

    std::vector<std::string> lines;
};

class Win32Splash final : public Splash {
public:
    explicit Win32Splash(WindowThread& thread)
        : thread_(thread), window_(thread, picture_, WS_POPUP, WS_EX_TOOLWINDOW, middleOfScreen()) {
        ShowWindow(handle(), SW_SHOWNOACTIVATE);
    }

    HWND handle() const { return window_.get(); }

    void setLines(const std::vector<std::string>& lines) override {
        thread_.run([&] {
            picture_.lines = lines;
            InvalidateRect(handle(), nullptr, FALSE);
        });
    }

private:
    WindowThread& thread_;
    SplashPicture picture_;
    WindowHandle window_;
};

}  // namespace

std::unique_ptr<Splash> makeWin32Splash(WindowThread& thread) {
    auto splash = std::make_unique<Win32Splash>(thread);
    if (!splash->handle()) return nullptr;
    return splash;
}

}  // namespace zar
