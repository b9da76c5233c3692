#pragma once

#include <cstdint>
#include <variant>

#include "zar/platform/keys.h"
#include "zar/platform/window_geometry.h"

namespace zar {

/// Which of the program's windows an event belongs to.
enum class WindowRole { Main, McduHolder };

/// The values are bits, so a move can report several buttons at once.
enum class MouseButton : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

constexpr MouseButton buttonsOf(bool left, bool right, bool middle) {
    return static_cast<MouseButton>((left ? 1 : 0) | (right ? 2 : 0) | (middle ? 4 : 0));
}

/// The operator closed the window. The end of the session and a termination signal arrive as a
/// close of the main window, and leave the program time to save. No window closes by itself.
struct CloseEvent {
    WindowRole window = WindowRole::Main;

    bool operator==(const CloseEvent&) const = default;
};

/// The client area has a new size, which `Window::clientSize` gives.
struct ResizeEvent {
    WindowRole window = WindowRole::Main;

    bool operator==(const ResizeEvent&) const = default;
};

/// A key went down or repeats. The modifier keys report themselves too.
struct KeyEvent {
    Key key{};
    Modifiers modifiers = Modifiers::None;
    WindowRole window = WindowRole::Main;

    bool operator==(const KeyEvent&) const = default;
};

/// The printable character, in the Windows ANSI code page, that the preceding key typed.
struct CharacterEvent {
    char character = 0;
    WindowRole window = WindowRole::Main;

    bool operator==(const CharacterEvent&) const = default;
};

enum class MouseAction { Move, Press, Release };

/// A move to the same place comes before every press and release.
struct MouseEvent {
    MouseAction action = MouseAction::Move;
    /// In the client area; outside it while a drag goes on beyond the window.
    PixelPoint position{};
    /// The button pressed or released; for a move, all the buttons held.
    MouseButton button = MouseButton::None;
    Modifiers modifiers = Modifiers::None;
    WindowRole window = WindowRole::Main;

    bool operator==(const MouseEvent&) const = default;
};

using Event = std::variant<CloseEvent, ResizeEvent, KeyEvent, CharacterEvent, MouseEvent>;

}  // namespace zar
