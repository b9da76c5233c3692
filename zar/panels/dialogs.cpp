#include "zar/panels/dialogs.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kNoticeSeconds = 1;
constexpr std::size_t kLongestAnswer = 255;
/// Of a longer answer, the field shows the end.
constexpr int kFieldCharacters = 55;

constexpr double kViewDistance = 350;
constexpr double kTextSize = 16;
constexpr Colour kPanelColour = Colour::grey(0.25);
constexpr Colour kTextColour{0.6, 0.8, 1};

/// The viewport is a square that stands on the window's lower edge.
Point windowCentre(const Scene& scene) {
    const Point size = scene.paint.window().upperRight();
    const double viewportHeight = size.x * scene.cockpit.settings.stretchYAxis;
    return {0, viewportHeight > 0 ? kViewDistance * (size.y / viewportHeight - 1) : 0};
}

void drawBox(Painter& paint, Point halfSize, const Colour& fill) {
    const Point opposite{-halfSize.x, -halfSize.y};
    paint.plainColour(fill);
    paint.fillRect(halfSize, opposite);
    paint.plainColour(kTextColour);
    paint.glBox(halfSize, opposite);
}

void drawNotice(Painter& paint, std::string_view text) {
    drawBox(paint, {220, 20}, kPanelColour);
    paint.glTextCenter(text, {0, 0}, kTextSize);
}

void drawPrompt(Painter& paint, std::string_view question, std::string_view typed) {
    drawBox(paint, {220, 50}, kPanelColour);
    paint.glText(question, {-205, 25}, kTextSize);
    paint.glText("Enter accepts, Esc leaves it empty", {-205, -36}, 12);
    drawBox(paint, {208, 13}, kBlack);
    paint.glWhite();
    paint.glText(join(rightOf(typed, kFieldCharacters), "_"), {-203, -4}, kTextSize);
}

}  // namespace

void Dialogs::ask(std::string question, Answer answer) {
    question_ = std::move(question);
    typed_.clear();
    answer_ = std::move(answer);
}

void Dialogs::press(Key key, Modifiers modifiers) {
    // Alt+Enter opens the prompt, and repeats while it is held.
    if (key == Key::Enter && !holds(modifiers, Modifiers::Alt)) answerWith(typed_);
    if (key == Key::Escape) answerWith({});
    if (key == Key::Backspace && !typed_.empty()) typed_.pop_back();
}

void Dialogs::type(char character) {
    if (prompting() && typed_.size() < kLongestAnswer) typed_ += character;
}

// A copy: the answer may ask the next question, which clears `typed_`.
void Dialogs::answerWith(std::string text) {
    if (const Answer answer = std::exchange(answer_, nullptr)) answer(text);
}

void Dialogs::showNotice(std::string text, double now) {
    msgButton_ = std::move(text);
    showNotice(now);
}

void Dialogs::showNotice(double now) { noticeShownAt_.set(now); }

void Dialogs::draw(Scene& scene) const {
    if (!prompting() && !noticeShownAt_.within(kNoticeSeconds, scene.clock.now())) return;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(windowCentre(scene), -kViewDistance);
    paint.scissorreset();
    paint.rawLineWidth(1);
    if (prompting()) {
        drawPrompt(paint, question_, typed_);
    } else {
        drawNotice(paint, msgButton_);
    }
}

}  // namespace zar
