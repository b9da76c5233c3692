#pragma once

#include <cstdint>

namespace zar {

// clang-format off
/// Windows virtual key codes. Other cockpit programs send them too, so any byte may turn up.
enum class Key : std::uint8_t {
    Backspace = 8, Tab = 9, Clear = 12, Enter = 13,
    Shift = 16, Ctrl, Alt, Pause, CapsLock,
    Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down,
    Insert = 45, Delete,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftSystem = 91, RightSystem, Menu,
    Keypad0 = 96, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadTimes = 106, KeypadPlus, KeypadSeparator, KeypadMinus, KeypadPoint, KeypadDivide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 144, ScrollLock,
    Semicolon = 186, Equals, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 219, Backslash, RightBracket, Quote,
};
// clang-format on

/// The modifier keys held, as a mask. Every combination has a name, so "exactly Ctrl" is `==`.
enum class Modifiers : std::uint8_t {
    None = 0,
    Shift = 1,
    Ctrl = 2,
    CtrlShift = 3,
    Alt = 4,
    AltShift = 5,
    CtrlAlt = 6,
    CtrlAltShift = 7,
};

constexpr Modifiers operator|(Modifiers a, Modifiers b) {
    return static_cast<Modifiers>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether all of `wanted` are among `held`.
constexpr bool holds(Modifiers held, Modifiers wanted) { return (held | wanted) == held; }

constexpr Modifiers modifiersOf(bool shift, bool ctrl, bool alt) {
    return (shift ? Modifiers::Shift : Modifiers::None) |
           (ctrl ? Modifiers::Ctrl : Modifiers::None) | (alt ? Modifiers::Alt : Modifiers::None);
}

/// The key `steps` after `first` in a run such as the letters, digits or function keys.
constexpr Key keyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// The keys that have a light.
enum class LockLight { CapsLock, ScrollLock };

}  // namespace zar
