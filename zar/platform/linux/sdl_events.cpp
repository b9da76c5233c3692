#include "zar/platform/linux/sdl_events.h"

#include "zar/platform/linux/sdl_keys.h"
#include "zar/platform/linux/sdl_window.h"

namespace zar {
namespace {

std::optional<Event> eventOf(const SDL_WindowEvent& event, WindowRole window) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) return CloseEvent{window};
    // Minimising and restoring are resizes too, even where the size stays the same.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_MINIMIZED ||
        event.event == SDL_WINDOWEVENT_RESTORED) {
        return ResizeEvent{window};
    }
    return std::nullopt;
}

std::optional<Event> eventOf(const SDL_KeyboardEvent& event, WindowRole window) {
    const auto key = keyOf(event.keysym);
    if (!key) return std::nullopt;
    return KeyEvent{*key, modifiersOf(event.keysym.mod), window};
}

/// The text is UTF-8, of which only ASCII means the same in every code page.
std::optional<Event> eventOf(const SDL_TextInputEvent& event, WindowRole window) {
    const char character = event.text[0];
    if (character < ' ' || character > '~') return std::nullopt;
    return CharacterEvent{character, window};
}

std::optional<Event> eventOf(const SDL_MouseMotionEvent& event, WindowRole window) {
    const MouseButton held =
        buttonsOf((event.state & SDL_BUTTON_LMASK) != 0, (event.state & SDL_BUTTON_RMASK) != 0,
                  (event.state & SDL_BUTTON_MMASK) != 0);
    return MouseEvent{
        MouseAction::Move, {event.x, event.y}, held, modifiersOf(SDL_GetModState()), window};
}

std::optional<Event> eventOf(const SDL_MouseButtonEvent& event, WindowRole window) {
    const MouseButton button =
        buttonsOf(event.button == SDL_BUTTON_LEFT, event.button == SDL_BUTTON_RIGHT,
                  event.button == SDL_BUTTON_MIDDLE);
    if (button == MouseButton::None) return std::nullopt;
    const MouseAction action =
        event.state == SDL_PRESSED ? MouseAction::Press : MouseAction::Release;
    return MouseEvent{action, {event.x, event.y}, button, modifiersOf(SDL_GetModState()), window};
}

template <typename SdlEvent>
std::optional<Event> fromOwnWindow(const SdlEvent& event) {
    const auto role = roleOfWindow(event.windowID);
    return role ? eventOf(event, *role) : std::nullopt;
}

}  // namespace

std::optional<Event> translate(const SDL_Event& event) {
    switch (event.type) {
        // SDL turns SIGTERM and SIGINT into this.
        case SDL_QUIT: return CloseEvent{WindowRole::Main};
        case SDL_WINDOWEVENT: return fromOwnWindow(event.window);
        case SDL_KEYDOWN: return fromOwnWindow(event.key);
        case SDL_TEXTINPUT: return fromOwnWindow(event.text);
        case SDL_MOUSEMOTION: return fromOwnWindow(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return fromOwnWindow(event.button);
        default: return std::nullopt;
    }
}

}  // namespace zar
