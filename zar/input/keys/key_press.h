#pragma once

#include "zar/base/rounding.h"
#include "zar/config/config_context.h"
#include "zar/draw/scene.h"
#include "zar/frame/desktop.h"
#include "zar/state/cockpit.h"

namespace zar {

class AdvisoryText;
class Dialogs;
class McduHolder;
class WindowAnnouncement;

/// All that a key can act on.
struct KeyTargets {
    Scene& scene;
    Desktop desktop;
    McduHolder& mcduHolder;
    Dialogs& dialogs;
    AdvisoryText& advisory;
};

/// One key on its way through the key map: the argument of every guard and action.
struct KeyPress : KeyTargets, InjectedKey {
    Cockpit& cockpit;
    WindowAnnouncement& announcement;
    double now;

    int layout() const { return cockpit.display.displayMode; }
    bool maximised() const { return desktop.window.state() == WindowState::Maximised; }
    ConfigContext config() const { return {cockpit, scene.files, scene.log}; }
};

/// How far `key` lies after `first` in a run such as the digits or the function keys.
constexpr int stepsFrom(Key first, Key key) {
    return static_cast<int>(key) - static_cast<int>(first);
}

/// Adds `step`, unless the sum would not fit the `Stored` type that files and the wire give
/// `value`.
template <class Stored>
void addWithin(int& value, double step) {
    if (const auto sum = nearestAs<Stored>(value + step)) value = *sum;
}

/// What follows `value` in the ring `first` to `last`.
constexpr int nextInRing(int value, int first, int last) {
    return value < last ? value + 1 : first;
}

}  // namespace zar
