#pragma once

#include <memory>

#include "zar/platform/platform.h"

namespace zar {

class Log;
struct Settings;

/// The customer layout's second window, into which the external MCDU client draws.
class McduHolder {
public:
    /// The left edge where the settings give none, twips.
    static constexpr double kUsualLeft = 11000;

    McduHolder(Platform& platform, Settings& settings) : platform_(platform), settings_(settings) {}

    /// Creates the window, hidden, at the first call. Null when the window system refuses.
    Window* window();
    void close() { window_.reset(); }
    void hide() {
        if (window_) window_->setVisible(false);
    }

    /// In the customer layout, shows the window above all others, where the settings put it.
    void SetArincTopmost(Log& log);

    /// W, with any modifiers, takes the window's rectangle into the settings.
    void Form_KeyDown(Key key, Modifiers modifiers);
    // These two show the rectangle in the caption, as an aid to placing the window.
    void Form_KeyPress();
    void Form_Click();

private:
    void setCaption(std::string_view text);

    Platform& platform_;
    Settings& settings_;
    std::unique_ptr<Window> window_;
};

}  // namespace zar
