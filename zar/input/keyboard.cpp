#include "zar/input/keyboard.h"

#include <span>
#include <utility>

#include "zar/base/clock.h"
#include "zar/input/keys/key_map.h"
#include "zar/panels/dialogs.h"

namespace zar {
namespace {

/// The keypad's codes are those of the lower-case letters "a" to "n", and it acts as them. Other
/// programs rely on that: they send "g", "h" and "j".
Key commandKey(Key key) {
    const bool isLetter = key >= Key::Keypad1 && key <= Key::KeypadPoint;
    return isLetter ? keyAfter(Key::A, stepsFrom(Key::Keypad1, key)) : key;
}

Then runCommandKey(const KeyPress& press) {
    const Key keyChar = commandKey(press.key);
    for (const KeyRow& row : commandKeys()) {
        if (!row.matches(keyChar, press)) continue;
        row.action(press);
        return row.then;
    }
    return Then::GoOn;
}

/// The six-display layout draws each side from its saved state, so a key's work must go there.
void saveEfisState(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    const EfisState& live = display.efis;
    EfisState& saved = cockpit.input.efisKeysToStateB ? display.efisSaved2 : display.efisSaved;

    saved.altTapeState = live.altTapeState;
    saved.ndFormat = live.ndFormat;
    saved.ndRange = live.ndRange;
    saved.efisOption = live.efisOption;
    saved.efisSwitchBits = live.efisSwitchBits;
    saved.ndModeName = live.ndModeName;
    saved.terrainShown = live.terrainShown;
}

}  // namespace

void Keyboard::Form_KeyDown(Key key, Modifiers modifiers) {
    Dialogs& dialogs = targets_.dialogs;
    if (!dialogs.prompting()) return FormKeydownProc({key, modifiers});

    dialogs.press(key, modifiers);
    if (!dialogs.prompting()) {
        if (const auto waiting = std::exchange(waiting_, std::nullopt)) {
            run(waiting->key, waiting->nextRow);
        }
    }
}

void Keyboard::FormKeydownProc(const InjectedKey& injected) { run(injected, 0); }

void Keyboard::run(const InjectedKey& injected, std::size_t firstRow) {
    const KeyPress press{targets_, injected, targets_.scene.cockpit, announcement_,
                         targets_.scene.clock.now()};
    if (press.cockpit.requests.exit) return;

    // A key that asks a question goes on only once it has the answer, which may change what the
    // rows after it see: the keyboard lock, or the side's selections that the key saves.
    const bool prompting = targets_.dialogs.prompting();
    const std::span<const KeyRow> rows = directKeys();
    for (std::size_t index = firstRow; index < rows.size(); ++index) {
        const KeyRow& row = rows[index];
        if (!row.matches(press.key, press)) continue;
        row.action(press);
        if (!prompting && targets_.dialogs.prompting()) {
            waiting_ = WaitingKey{injected, index + 1};
            return;
        }
        if (row.then == Then::End) return;
    }
    if (runCommandKey(press) == Then::GoOn) saveEfisState(press.cockpit);
}

void Keyboard::update() {
    Scene& scene = targets_.scene;
    for (const InjectedKey& key : std::exchange(scene.cockpit.requests.keys, {})) {
        FormKeydownProc(key);
    }
    announcement_.update(scene.link, scene.clock.now());
}

void Keyboard::finish(Clock& clock) { announcement_.finish(targets_.scene.link, clock); }

}  // namespace zar
