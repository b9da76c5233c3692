#include "zar/panels/dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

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

/// The notice stands near the window's upper left corner, 263 by 74 pixels, so that it leaves the
/// standby instruments it names in sight. Its text is wrapped at blanks to fit.
void drawNotice(Painter& paint, std::string_view text, double stretch) {
    constexpr Point kCornerPixels{120, 24};  // from the upper left
    constexpr Point kSizePixels{263, 74};
    constexpr double kMarginPixels = 8;
    constexpr double kLetterPixels = 16;
    constexpr double kCharacterWidth = 0.45;  // of the size

    // The viewport is a square on the window's lower left corner, 2 d across at the distance d.
    const Point window = paint.window().upperRight();
    const double side = std::max(window.x, window.y);
    const double viewportHeight = side * stretch;
    if (!(side > 0) || !(viewportHeight > 0)) return;
    const Point unit{2 * kViewDistance / side, 2 * kViewDistance / viewportHeight};
    const auto at = [&](Point fromUpperLeft) {
        return Point{(fromUpperLeft.x - side / 2) * unit.x,
                     (window.y - fromUpperLeft.y - viewportHeight / 2) * unit.y};
    };

    const Point centre = at(kCornerPixels + kSizePixels * 0.5);
    const auto placed = paint.translated(centre);
    drawBox(paint, {kSizePixels.x / 2 * unit.x, kSizePixels.y / 2 * unit.y}, kPanelColour);

    const auto fitting = static_cast<std::size_t>((kSizePixels.x - 2 * kMarginPixels) /
                                                  (kCharacterWidth * kLetterPixels));
    std::vector<std::string> lines{""};
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t blank = std::min(text.find(' ', from), text.size());
        const std::string_view word = text.substr(from, blank - from);
        std::string& line = lines.back();
        if (!line.empty() && line.size() + 1 + word.size() > fitting) {
            lines.emplace_back(word);
        } else {
            line += (line.empty() ? "" : " ") + std::string(word);
        }
        from = blank + 1;
    }
    const double lineHeight = kLetterPixels * 1.2 * unit.y;
    const double top = (static_cast<double>(lines.size()) - 1) / 2 * lineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        paint.glTextCenter(lines[i], {0, top - static_cast<double>(i) * lineHeight},
                           kLetterPixels * unit.x);
    }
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
    paint.scissorreset();
    paint.rawLineWidth(1);
    if (prompting()) {
        const auto placed = paint.translated(windowCentre(scene), -kViewDistance);
        drawPrompt(paint, question_, typed_);
    } else {
        const auto placed = paint.translated({}, -kViewDistance);
        drawNotice(paint, msgButton_, scene.cockpit.settings.stretchYAxis);
    }
}

}  // namespace zar
