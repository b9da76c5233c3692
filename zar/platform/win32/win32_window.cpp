#include "zar/platform/win32/win32_window.h"

#include "zar/platform/win32/wgl_context.h"
#include "zar/platform/win32/window_input.h"

namespace zar {
namespace {

/// Only a pop-up window may go without a caption.
constexpr DWORD kStyle = WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr WindowPixels kFirstBounds = {0, 0, 640, 480};
constexpr UINT kStayInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// Only the low 32 bits of a window handle count, on 64-bit Windows too.
std::uint32_t numberOf(HWND window) { return HandleToUlong(window); }

/// Windows carries out the calls that change the window on the window thread, and waits for them.
class Win32Window final : public Window {
public:
    Win32Window(WindowRole role, WindowThread& thread)
        : role_(role),
          thread_(thread),
          input_(role, thread),
          window_(thread, input_, kStyle, 0, kFirstBounds) {
        if (role == WindowRole::McduHolder) thread_.run([this] { createHolderArea(); });
    }

    HWND handle() const { return window_.get(); }

    void setVisible(bool visible) override {
        if (visible == isVisible()) return;
        if (visible) return showAs(stateWhenShown_);
        stateWhenShown_ = state();
        ShowWindow(handle(), SW_HIDE);
    }

    void setCaption(const std::string& caption) override {
        SetWindowTextA(handle(), caption.c_str());
    }

    void bringToFront() override {
        thread_.run([this] { SetForegroundWindow(handle()); });
    }

    WindowState state() const override {
        if (!isVisible()) return stateWhenShown_;
        if (IsIconic(handle())) return WindowState::Minimised;
        return IsZoomed(handle()) ? WindowState::Maximised : WindowState::Normal;
    }

    void setState(WindowState wanted) override {
        stateWhenShown_ = wanted;
        if (wanted != state()) showAs(wanted);
    }

    PixelSize clientSize() const override {
        RECT client{};
        GetClientRect(handle(), &client);
        return {client.right, client.bottom};
    }

    void setTitleBar(bool shown) override { setStyle(WS_CAPTION | WS_SYSMENU, shown); }
    void setSizingBorder(bool shown) override { setStyle(WS_THICKFRAME, shown); }

    void setTopmost(bool topmost) override {
        SetWindowPos(handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kStayInPlace);
    }

    void setPointerVisible(bool visible) override { input_.setPointerVisible(handle(), visible); }
    std::uint32_t nativeHandle() const override { return numberOf(handle()); }
    std::uint32_t holderAreaHandle() const override { return numberOf(holderArea_); }
    GlCreation createGlContext() override { return makeWglContext(handle()); }

private:
    bool isVisible() const { return IsWindowVisible(handle()); }

    /// A static control lets clicks through to the holder.
    void createHolderArea() {
        holderArea_ = CreateWindowExA(
            0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_BLACKRECT, 0, 0,
            kFirstBounds.width, kFirstBounds.height, handle(), nullptr, nullptr, nullptr);
    }

    WindowPixels outerPixels() const override {
        RECT outer{};
        GetWindowRect(handle(), &outer);
        return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
    }

    void setOuterPixels(const WindowPixels& outer) override {
        constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;
        SetWindowPos(handle(), nullptr, outer.left, outer.top, outer.width, outer.height, kQuietly);
        if (holderArea_)
            SetWindowPos(holderArea_, nullptr, 0, 0, outer.width, outer.height, kQuietly);
    }

    void showAs(WindowState wanted) {
        thread_.run([&] {
            if (wanted != WindowState::Normal) {
                ShowWindow(handle(), wanted == WindowState::Maximised ? SW_MAXIMIZE : SW_MINIMIZE);
                return;
            }
            ShowWindow(handle(), role_ == WindowRole::Main ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
            // A window that was maximised before it was minimised comes back maximised.
            if (IsZoomed(handle())) ShowWindow(handle(), SW_RESTORE);
        });
    }

    void setStyle(LONG bits, bool set) {
        const LONG before = GetWindowLongA(handle(), GWL_STYLE);
        const LONG after = set ? before | bits : before & ~bits;
        if (after == before) return;

        // The size of a maximised window depends on its frame, and is worked out only on
        // maximising.
        const bool maximised = isVisible() && state() == WindowState::Maximised;
        SetWindowLongA(handle(), GWL_STYLE, after);
        SetWindowPos(handle(), nullptr, 0, 0, 0, 0, kStayInPlace | SWP_NOZORDER | SWP_FRAMECHANGED);
        if (!maximised) return;
        showAs(WindowState::Normal);
        showAs(WindowState::Maximised);
    }

    WindowRole role_;
    WindowThread& thread_;
    WindowInput input_;
    WindowHandle window_;
    HWND holderArea_ = nullptr;
    /// Windows cannot change the state of a hidden window without showing it.
    WindowState stateWhenShown_ = WindowState::Normal;
};

}  // namespace

std::unique_ptr<Window> makeWin32Window(WindowRole role, WindowThread& thread) {
    auto window = std::make_unique<Win32Window>(role, thread);
    if (!window->handle()) return nullptr;
    return window;
}

}  // namespace zar
