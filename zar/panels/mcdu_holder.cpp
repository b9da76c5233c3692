#include "zar/panels/mcdu_holder.h"

#include "zar/base/log.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/state/settings.h"

namespace zar {
namespace {

/// Enter, Esc, Backspace, Tab and Ctrl with a letter; with Alt a key types nothing.
bool typesControlCharacter(Key key, Modifiers modifiers) {
    if (holds(modifiers, Modifiers::Alt)) return false;
    if (key == Key::Enter || key == Key::Escape || key == Key::Backspace || key == Key::Tab)
        return true;
    return holds(modifiers, Modifiers::Ctrl) && key >= Key::A && key <= Key::Z;
}

}  // namespace

Window* McduHolder::window() {
    if (!window_) window_ = platform_.createWindow(WindowRole::McduHolder);
    return window_.get();
}

void McduHolder::SetArincTopmost(Log& log) {
    constexpr double kUsualDrop = 3800;
    if (!settings_.customerLayout || !window()) return;

    const bool placed = settings_.mcduX != 0;
    window_->setVisible(true);
    window_->setTopmost(true);
    window_->setBounds(
        {placed ? settings_.mcduX : kUsualLeft, settings_.mcduY + (placed ? 0 : kUsualDrop),
         settings_.mcduSize * settings_.mcduW, settings_.mcduSize * settings_.mcduH});
    log.WriteLog("CDU set topmost");
}

void McduHolder::Form_KeyDown(Key key, Modifiers modifiers) {
    if (!window_) return;
    if (key == Key::W) {
        const WindowTwips bounds = window_->bounds();
        settings_.mcduX = bounds.left;
        settings_.mcduY = bounds.top;
        settings_.mcduW = bounds.width;
        settings_.mcduH = bounds.height;
        setCaption(" position set");
    }
    // Such a key types a character too, but only printable ones come as character events.
    if (typesControlCharacter(key, modifiers)) Form_KeyPress();
}

void McduHolder::Form_KeyPress() {
    if (!window_) return;
    const WindowTwips bounds = window_->bounds();
    setCaption(join(" at", numberText(bounds.left), numberText(bounds.top),
                    numberText(bounds.width), numberText(bounds.height)));
}

void McduHolder::Form_Click() {
    if (!window_) return;
    const double areaWidth = window_->clientSize().width * kTwipsPerPixel;
    setCaption(numberText(window_->bounds().width) + numberText(areaWidth));
}

void McduHolder::setCaption(std::string_view text) { window_->setCaption(join("MCDU", text)); }

}  // namespace zar
