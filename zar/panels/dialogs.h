#pragma once

#include <functional>
#include <string>

#include "zar/base/clock.h"
#include "zar/draw/scene.h"
#include "zar/platform/keys.h"
#include "zar/state/stamp.h"

namespace zar {

/// The text prompt and the one-second notice. Frames go on behind both.
class Dialogs {
public:
    using Answer = std::function<void(const std::string& text)>;

    explicit Dialogs(const Clock& clock) : clock_(clock) {}

    /// Asks for a line of text. `answer` may ask the next question. A notice on show when the
    /// first question comes stays until the last is answered, and at least its second.
    void ask(std::string question, Answer answer);
    /// The keyboard belongs to the prompt while this holds.
    bool prompting() const { return answer_ != nullptr; }
    /// Enter answers with what was typed, Esc with an empty text.
    void press(Key key, Modifiers modifiers);
    void type(char character);

    void showNotice(std::string text, double now);
    /// Shows the last notice again, with the text it had.
    void showNotice(double now);

    /// Draws the prompt in the middle of the window and the notice near its upper left corner,
    /// whatever the layout's view.
    void draw(Scene& scene) const;

private:
    bool noticeShown() const;
    void answerWith(std::string text);

    std::string question_;
    std::string typed_;
    Answer answer_;

    const Clock& clock_;
    std::string msgButton_;  ///< The notice.
    Stamp noticeShownAt_;
    bool noticeHeld_ = false;  ///< By the questions.
};

}  // namespace zar
