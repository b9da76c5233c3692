#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zar/platform/event_queue.h"
#include "zar/platform/window.h"

namespace zar {

/// All there is to see of a window without a desktop. Its frame takes up no pixels.
struct WindowRecord {
    bool open = false;
    bool visible = false;
    std::string caption{};
    WindowState state = WindowState::Normal;
    /// Where the window lies while its state is normal.
    WindowPixels normalBounds = {0, 0, 640, 480};
    bool titleBar = true;
    bool topmost = false;
    int framesShown = 0;
};

/// The imaginary computer that a headless program runs on.
struct HeadlessDesktop {
    /// The size of a maximised window.
    PixelSize screen = {1024, 768};
    /// Makes the creation of an OpenGL context fail in this way.
    GlFailure glFailure = GlFailure::None;
    /// Called at each buffer swap, with the finished frame ready to be read.
    std::function<void()> onSwap{};
};

/// A window that keeps `record` up to date and reports its changes of size to `events`.
std::unique_ptr<Window> makeHeadlessWindow(WindowRole role, const HeadlessDesktop& desktop,
                                           WindowRecord& record, EventQueue& events);

}  // namespace zar
