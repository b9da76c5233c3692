#include "tests/scenes/runner/key_names.h"

#include "tests/scenes/runner/scene_line.h"
#include "zar/base/text.h"

namespace zar {
namespace {

constexpr std::pair<std::string_view, Modifiers> kPrefixes[] = {
    {"ctrl+", Modifiers::Ctrl}, {"shift+", Modifiers::Shift}, {"alt+", Modifiers::Alt}};

// clang-format off
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"clear", Key::Clear}, {"enter", Key::Enter},
    {"shift", Key::Shift}, {"ctrl", Key::Ctrl}, {"alt", Key::Alt}, {"pause", Key::Pause},
    {"capslock", Key::CapsLock}, {"numlock", Key::NumLock}, {"scrolllock", Key::ScrollLock},
    {"esc", Key::Escape}, {"space", Key::Space}, {"menu", Key::Menu},
    {"pgup", Key::PageUp}, {"pgdn", Key::PageDown}, {"end", Key::End}, {"home", Key::Home},
    {"left", Key::Left}, {"up", Key::Up}, {"right", Key::Right}, {"down", Key::Down},
    {"ins", Key::Insert}, {"del", Key::Delete},
    {"kp*", Key::KeypadTimes}, {"kp+", Key::KeypadPlus}, {"kp-", Key::KeypadMinus},
    {"kp.", Key::KeypadPoint}, {"kp/", Key::KeypadDivide},
    {";", Key::Semicolon}, {"=", Key::Equals}, {",", Key::Comma}, {"-", Key::Minus},
    {".", Key::Period}, {"/", Key::Slash}, {"`", Key::Backquote}, {"[", Key::LeftBracket},
    {"\\", Key::Backslash}, {"]", Key::RightBracket}, {"'", Key::Quote},
};
// clang-format on

Key plainKey(std::string_view name) {
    for (const auto& [known, key] : kNames) {
        if (name == known) return key;
    }
    for (int i = 0; i < 26; ++i) {
        if (name == std::string(1, static_cast<char>('a' + i))) return keyAfter(Key::A, i);
    }
    for (int i = 0; i < 10; ++i) {
        if (name == std::to_string(i)) return keyAfter(Key::Digit0, i);
        if (name == "kp" + std::to_string(i)) return keyAfter(Key::Keypad0, i);
    }
    for (int i = 0; i < 12; ++i) {
        if (name == "f" + std::to_string(i + 1)) return keyAfter(Key::F1, i);
    }
    throw SceneFailure(join("unknown key: ", name));
}

}  // namespace

Modifiers takeModifiers(std::string_view& name) {
    for (const auto& [prefix, modifier] : kPrefixes) {
        if (!name.starts_with(prefix)) continue;
        name.remove_prefix(prefix.size());
        return modifier | takeModifiers(name);
    }
    return Modifiers::None;
}

KeyEvent keyNamed(std::string_view name) {
    const Modifiers modifiers = takeModifiers(name);
    return {plainKey(name), modifiers};
}

}  // namespace zar
