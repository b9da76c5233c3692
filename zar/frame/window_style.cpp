#include "zar/frame/window_style.h"

#include "zar/base/rounding.h"

namespace zar {

void SetTopMost(Window& window, const Settings& settings, bool onTop) {
    if (!settings.customerLayout) window.setTopmost(onTop);
}

void ToggleTitleBar(Window& window, Settings& settings) {
    settings.titleBar = !settings.titleBar;
    window.setTitleBar(settings.titleBar);
    if (window.state() == WindowState::Minimised) window.setState(WindowState::Maximised);
    window.bringToFront();
}

void ToggleFrame(Window& window, Settings& settings) {
    settings.noFrameActive = !settings.noFrameActive;
    window.setSizingBorder(!settings.noFrameActive);
    window.bringToFront();
}

void storeWindowBounds(const Window& window, LayoutView& view) {
    if (window.state() != WindowState::Normal) return;
    const WindowTwips bounds = window.bounds();
    view.modeWinLeft = nearest(bounds.left);
    view.modeWinTop = nearest(bounds.top);
    view.modeWinWidth = nearest(bounds.width);
    view.modeWinHeight = nearest(bounds.height);
}

void restoreWindowBounds(Window& window, const LayoutView& view) {
    if (view.modeWinWidth <= 0 || view.modeWinHeight <= 0) return;
    window.setBounds({static_cast<double>(view.modeWinLeft), static_cast<double>(view.modeWinTop),
                      static_cast<double>(view.modeWinWidth),
                      static_cast<double>(view.modeWinHeight)});
}

void restoreWindow(Window& window, const LayoutState& layout, int displayMode) {
    window.setState(layout.windowState);
    restoreWindowBounds(window, layout.view(displayMode));
}

}  // namespace zar
