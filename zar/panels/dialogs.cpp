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
/// As long an answer as the window system's own prompt takes.
constexpr std::size_t kLongestAnswer = 255;
/// Of a longer answer, the field shows the end.
constexpr int kFieldCharacters = 55;

constexpr double kViewDistance = 350;
constexpr double kTextSize = 16;
constexpr Colour kPanelColour = Colour::grey(0.25);
constexpr Colour kTextColour{0.6, 0.8, 1};

/// The viewport is a square of the window's larger side on its lower left corner, its height
/// stretched by `stretchYAxis`, and 2 d across at the distance d.
class PixelsAtDepth {
public:
    PixelsAtDepth(const Painter& paint, double stretch)
        : window_(paint.window().upperRight()),
          side_(std::max(window_.x, window_.y)),
          viewportHeight_(side_ * stretch) {}

    bool empty() const { return !(side_ > 0) || !(viewportHeight_ > 0); }
    /// Units at the distance d to a pixel, across and up.
    Point unit() const { return {2 * kViewDistance / side_, 2 * kViewDistance / viewportHeight_}; }
    /// Where a point so many pixels from the window's upper left corner lies at the distance d.
    Point at(Point fromUpperLeft) const {
        return Point{(fromUpperLeft.x - side_ / 2) * unit().x,
                     (window_.y - fromUpperLeft.y - viewportHeight_ / 2) * unit().y};
    }
    Point centre() const { return at(window_ * 0.5); }
    /// Of the viewport's width, what the window shows: less than 1 in a window taller than wide.
    double widthShown() const { return window_.x / side_; }

private:
    Point window_;
    double side_;
    double viewportHeight_;
};

void drawBox(Painter& paint, Point halfSize, const Colour& fill) {
    const Point opposite{-halfSize.x, -halfSize.y};
    paint.unblankedColour(fill);
    paint.fillRect(halfSize, opposite);
    paint.unblankedColour(kTextColour);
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

    const PixelsAtDepth pixels(paint, stretch);
    if (pixels.empty()) return;
    const Point unit = pixels.unit();
    const auto placed = paint.translated(pixels.at(kCornerPixels + kSizePixels * 0.5));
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
    paint.unblankedColour(kWhite);
    paint.glText(join(rightOf(typed, kFieldCharacters), "_"), {-203, -4}, kTextSize);
}

}  // namespace

void Dialogs::ask(std::string question, Answer answer) {
    noticeHeld_ = noticeHeld_ || noticeShown();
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
    if (!prompting()) noticeHeld_ = false;
}

void Dialogs::showNotice(std::string text, double now) {
    msgButton_ = std::move(text);
    showNotice(now);
}

void Dialogs::showNotice(double now) { noticeShownAt_.set(now); }

bool Dialogs::noticeShown() const {
    return noticeHeld_ || noticeShownAt_.within(kNoticeSeconds, clock_.now());
}

void Dialogs::draw(Scene& scene) const {
    const bool notice = noticeShown();
    if (!prompting() && !notice) return;

    Painter& paint = scene.paint;
    const double stretch = scene.cockpit.settings.stretchYAxis;
    paint.scissorreset();
    paint.rawLineWidth(1);
    if (notice) {
        const auto placed = paint.translated({}, -kViewDistance);
        drawNotice(paint, msgButton_, stretch);
    }
    if (prompting()) {
        // In the middle of the window, and narrowed to fit one taller than wide.
        const PixelsAtDepth pixels(paint, stretch);
        if (pixels.empty()) return;
        const auto placed = paint.translated(pixels.centre(), -kViewDistance)
                                .scaled(std::min(1.0, pixels.widthShown()));
        drawPrompt(paint, question_, typed_);
    }
}

}  // namespace zar
