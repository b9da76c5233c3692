#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zar/platform/gl_context.h"
#include "zar/platform/window_geometry.h"

namespace zar {

/// A window on the desktop. It starts hidden and normal, with a title bar and a sizing border.
/// What the window system refuses simply has no effect.
class Window {
public:
    virtual ~Window() = default;

    /// Only the main window takes the keyboard when it is shown.
    virtual void setVisible(bool visible) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void bringToFront() = 0;

    virtual WindowState state() const = 0;
    virtual void setState(WindowState state) = 0;

    /// The outer rectangle.
    WindowTwips bounds() const { return toTwips(outerPixels()); }

    /// Moves and sizes the window, unless it is minimised or maximised. To maximise a window on
    /// another monitor, move it there first.
    void setBounds(const WindowTwips& bounds) {
        if (state() == WindowState::Normal) setOuterPixels(toPixels(bounds));
    }

    /// May be empty while the window is minimised.
    virtual PixelSize clientSize() const = 0;

    /// These three keep the window's state and its outer rectangle.
    virtual void setTitleBar(bool shown) = 0;
    virtual void setSizingBorder(bool shown) = 0;
    virtual void setTopmost(bool topmost) = 0;

    /// Whether the mouse pointer shows while it is over the client area.
    virtual void setPointerVisible(bool visible) = 0;

    /// The number by which other programs know the window.
    virtual std::uint32_t nativeHandle() const = 0;

    /// The same for the area that fills the MCDU holder, which another program draws into.
    virtual std::uint32_t holderAreaHandle() const = 0;

    /// For the main window, once.
    virtual GlCreation createGlContext() = 0;

private:
    virtual WindowPixels outerPixels() const = 0;
    virtual void setOuterPixels(const WindowPixels& pixels) = 0;
};

/// The start-up window: a few lines of text in the middle of the screen, shown while it exists.
class Splash {
public:
    virtual ~Splash() = default;

    /// The first line is the heading.
    virtual void setLines(const std::vector<std::string>& lines) = 0;
};

}  // namespace zar
