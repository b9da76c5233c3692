#pragma once

#include "zar/input/keys/key_press.h"
#include "zar/input/keys/window_announcement.h"

namespace zar {

/// Turns key presses into commands, by the key map of `keys/key_map.cpp`.
class Keyboard {
public:
    explicit Keyboard(const KeyTargets& targets) : targets_(targets) {}

    /// A key of the real keyboard. An open prompt takes it.
    void Form_KeyDown(Key key, Modifiers modifiers);
    /// A key that another program, the menu or a panel presses.
    void FormKeydownProc(const InjectedKey& injected);

    /// Presses the keys of `Requests::keys` and moves timed commands on. Due before every frame.
    void update();
    /// Carries timed commands to their end, waiting as they do: before the program ends.
    void finish(Clock& clock);
    /// A timed command is still to run to its end.
    bool busy() const { return announcement_.underWay(); }

private:
    KeyTargets targets_;
    WindowAnnouncement announcement_;
    /// The key that opened the prompt saves the side's selections once it is answered.
    bool savesAfterAnswer_ = false;
};

}  // namespace zar
