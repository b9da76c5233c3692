#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zar {

/// Bits of a key's modifier state.
namespace modifier {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace modifier

/// A key to be handled as if the operator had pressed it.
struct InjectedKey {
    int keyCode = 0;          ///< Virtual key code.
    int shift = 0;            ///< See `modifier`.
    bool passesLock = false;  ///< It acts even while the keyboard is locked.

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

    // Processes
    std::vector<std::string> startPrograms;  ///< Each a file path: no shell, no arguments.
    bool exit = false;                       ///< Save everything and end the program.
    bool powerOff = false;                   ///< Shut the computer down.
};

}  // namespace zar
