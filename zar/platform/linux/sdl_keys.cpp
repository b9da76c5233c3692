#include "zar/platform/linux/sdl_keys.h"

namespace zar {
namespace {

struct NamedKey {
    SDL_Keycode symbol;
    Key key;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},     {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},            {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LSHIFT, Key::Shift},            {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Ctrl},              {SDLK_RCTRL, Key::Ctrl},
    {SDLK_LALT, Key::Alt},                {SDLK_RALT, Key::Alt},
    {SDLK_LGUI, Key::LeftSystem},         {SDLK_RGUI, Key::RightSystem},
    {SDLK_APPLICATION, Key::Menu},        {SDLK_PAUSE, Key::Pause},
    {SDLK_CAPSLOCK, Key::CapsLock},       {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},    {SDLK_ESCAPE, Key::Escape},
    {SDLK_PAGEUP, Key::PageUp},           {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},               {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},               {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},                   {SDLK_DOWN, Key::Down},
    {SDLK_INSERT, Key::Insert},           {SDLK_DELETE, Key::Delete},
    {SDLK_KP_MULTIPLY, Key::KeypadTimes}, {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_PLUS, Key::KeypadPlus},      {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_EQUALS, Key::Equals},           {SDLK_PLUS, Key::Equals},
    {SDLK_COMMA, Key::Comma},             {SDLK_PERIOD, Key::Period},
    {SDLK_MINUS, Key::Minus},             {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_SLASH, Key::Slash},             {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_QUOTE, Key::Quote},             {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_SPACE, Key::Space},
};
// clang-format on

struct KeypadKey {
    SDL_Keycode symbol;
    Key withNumLock;
    Key withoutNumLock;
};

constexpr KeypadKey kKeypad[] = {
    {SDLK_KP_0, Key::Keypad0, Key::Insert},
    {SDLK_KP_1, Key::Keypad1, Key::End},
    {SDLK_KP_2, Key::Keypad2, Key::Down},
    {SDLK_KP_3, Key::Keypad3, Key::PageDown},
    {SDLK_KP_4, Key::Keypad4, Key::Left},
    {SDLK_KP_5, Key::Keypad5, Key::Clear},
    {SDLK_KP_6, Key::Keypad6, Key::Right},
    {SDLK_KP_7, Key::Keypad7, Key::Home},
    {SDLK_KP_8, Key::Keypad8, Key::Up},
    {SDLK_KP_9, Key::Keypad9, Key::PageUp},
    {SDLK_KP_PERIOD, Key::KeypadPoint, Key::Delete},
};

/// The digit row goes by position, since some layouts put other signs on it.
std::optional<Key> digitAt(SDL_Scancode place) {
    if (place == SDL_SCANCODE_0) return Key::Digit0;
    if (place < SDL_SCANCODE_1 || place > SDL_SCANCODE_9) return std::nullopt;
    return keyAfter(Key::Digit1, place - SDL_SCANCODE_1);
}

/// For layouts without Latin letters.
std::optional<Key> letterAt(SDL_Scancode place) {
    if (place < SDL_SCANCODE_A || place > SDL_SCANCODE_Z) return std::nullopt;
    return keyAfter(Key::A, place - SDL_SCANCODE_A);
}

}  // namespace

std::optional<Key> keyOf(const SDL_Keysym& key) {
    if (const auto digit = digitAt(key.scancode)) return digit;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return keyAfter(Key::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return keyAfter(Key::F1, key.sym - SDLK_F1);

    const bool numLock = (key.mod & KMOD_NUM) != 0;
    for (const KeypadKey& row : kKeypad) {
        if (row.symbol == key.sym) return numLock ? row.withNumLock : row.withoutNumLock;
    }
    for (const NamedKey& row : kNamedKeys) {
        if (row.symbol == key.sym) return row.key;
    }
    return letterAt(key.scancode);
}

Modifiers modifiersOf(unsigned state) {
    return modifiersOf((state & KMOD_SHIFT) != 0, (state & KMOD_CTRL) != 0,
                       (state & KMOD_ALT) != 0);
}

}  // namespace zar
