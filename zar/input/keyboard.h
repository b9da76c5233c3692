#pragma once

#include <cstddef>
#include <optional>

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
    /// A key that waits for the prompt it opened, and the row of the key map where it goes on.
    struct WaitingKey {
        InjectedKey key;
        std::size_t nextRow = 0;
    };

    /// Runs `injected` through the key map from the direct row `firstRow` on.
    void run(const InjectedKey& injected, std::size_t firstRow);

    KeyTargets targets_;
    WindowAnnouncement announcement_;
    std::optional<WaitingKey> waiting_;
};

}  // namespace zar
