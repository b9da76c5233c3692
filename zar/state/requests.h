#pragma once

#include <optional>
#include <vector>

#include "zar/platform/keys.h"

namespace zar {

/// A key to be handled as if the operator had pressed it.
struct InjectedKey {
    Key key{};
    Modifiers modifiers = Modifiers::None;
    bool passesLock = false;  ///< It acts even while the keyboard is locked.
    bool remote = false;      ///< From a sibling program: it never powers the computer off.
    /// The graphical panel's second placement of the MCDU window, which nobody typed: the panel's
    /// set-up takes it as any key, but leaves the saved telegram option as it is.
    bool placement = false;

    bool operator==(const InjectedKey&) const = default;
};

/// What the lower folders ask of the shell. It carries the wishes out once a frame, before
/// drawing, and clears them: ten wishes for the same thing cost one.
struct Requests {
    // Display lists
    bool relist = false;           ///< Compile the fixed artwork again.
    bool rebuildFont = false;      ///< Build the glyphs again.
    bool rebuildControls = false;  ///< Compile the on-screen control panel again.

    // Files
    bool loadPlan = false;
    bool loadNavaids = false;
    bool loadWeatherPicture = false;

    // Keyboard
    std::vector<InjectedKey> keys;
    std::optional<bool> capsLockLight;
    std::optional<bool> scrollLockLight;

    // The program and the computer
    bool exit = false;      ///< Save everything and end the program.
    bool powerOff = false;  ///< Shut the computer down.
};

}  // namespace zar
