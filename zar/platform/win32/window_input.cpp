#include "zar/platform/win32/window_input.h"

#include <windowsx.h>

namespace zar {
namespace {

constexpr LRESULT kHandled = 0;

bool isDown(int key) { return GetKeyState(key) < 0; }

Modifiers heldModifiers() {
    return modifiersOf(isDown(VK_SHIFT), isDown(VK_CONTROL), isDown(VK_MENU));
}

PixelPoint positionOf(const Message& message) {
    return {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
}

MouseButton heldButtons(const Message& message) {
    const auto held = [&](WPARAM button) { return (message.wParam & button) != 0; };
    return buttonsOf(held(MK_LBUTTON), held(MK_RBUTTON), held(MK_MBUTTON));
}

KeyEvent keyEventOf(const Message& message, WindowRole role) {
    return {static_cast<Key>(message.wParam), heldModifiers(), role};
}

}  // namespace

std::optional<LRESULT> WindowInput::answer(const Message& message) {
    switch (message.id) {
        case WM_CLOSE: return deliver(CloseEvent{role_});
        case WM_ENDSESSION: return onSessionEnd(message);
        case WM_SIZE: return deliver(ResizeEvent{role_});
        case WM_KEYDOWN: return deliver(keyEventOf(message, role_));
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR: return onSystemKey(message);
        case WM_CHAR: return onCharacter(message);
        case WM_MOUSEMOVE: return onMouseMove(message);
        case WM_LBUTTONDOWN: return onButton(message, MouseAction::Press, MouseButton::Left);
        case WM_RBUTTONDOWN: return onButton(message, MouseAction::Press, MouseButton::Right);
        case WM_MBUTTONDOWN: return onButton(message, MouseAction::Press, MouseButton::Middle);
        case WM_LBUTTONUP: return onButton(message, MouseAction::Release, MouseButton::Left);
        case WM_RBUTTONUP: return onButton(message, MouseAction::Release, MouseButton::Right);
        case WM_MBUTTONUP: return onButton(message, MouseAction::Release, MouseButton::Middle);
        case WM_SETCURSOR: return onSetCursor(message);
        default: return std::nullopt;
    }
}

void WindowInput::setPointerVisible(HWND window, bool visible) {
    if (pointerVisible_.exchange(visible) == visible) return;

    // Windows asks for the pointer's shape only when it moves, and it is hidden for lying still.
    thread_.run([&] {
        POINT place;
        if (GetCursorPos(&place) && WindowFromPoint(place) == window) applyPointer();
    });
}

std::optional<LRESULT> WindowInput::deliver(const Event& event) {
    thread_.deliver(event);
    return kHandled;
}

/// In the main window Alt+F4, F10 and Alt with a letter are commands: Windows must not see them,
/// or it would close the window, open the system menu or beep.
std::optional<LRESULT> WindowInput::onSystemKey(const Message& message) {
    if (message.id == WM_SYSKEYDOWN) deliver(keyEventOf(message, role_));
    if (role_ != WindowRole::Main) return std::nullopt;
    return kHandled;
}

std::optional<LRESULT> WindowInput::onCharacter(const Message& message) {
    constexpr WPARAM kRubOut = 0x7F;
    if (message.wParam < ' ' || message.wParam == kRubOut) return kHandled;
    return deliver(CharacterEvent{static_cast<char>(message.wParam), role_});
}

/// Windows repeats the last move whenever the desktop changes, which would wake a hidden pointer.
std::optional<LRESULT> WindowInput::onMouseMove(const Message& message) {
    const PixelPoint position = positionOf(message);
    if (lastPosition_ == position) return kHandled;
    lastPosition_ = position;
    return deliver(
        MouseEvent{MouseAction::Move, position, heldButtons(message), heldModifiers(), role_});
}

/// The mouse is captured while a button is held, so a drag that leaves the window still ends.
std::optional<LRESULT> WindowInput::onButton(const Message& message, MouseAction action,
                                             MouseButton button) {
    if (heldButtons(message) == MouseButton::None) {
        ReleaseCapture();
    } else {
        SetCapture(message.window);
    }
    return deliver(MouseEvent{action, positionOf(message), button, heldModifiers(), role_});
}

std::optional<LRESULT> WindowInput::onSetCursor(const Message& message) const {
    if (LOWORD(message.lParam) != HTCLIENT) return std::nullopt;
    applyPointer();
    return TRUE;
}

std::optional<LRESULT> WindowInput::onSessionEnd(const Message& message) {
    const bool sessionEnds = message.wParam != FALSE;
    if (!sessionEnds || role_ != WindowRole::Main) return kHandled;

    deliver(CloseEvent{role_});
    // The exit destroys this object during the wait.
    thread_.awaitProgramEnd();
    return kHandled;
}

void WindowInput::applyPointer() const {
    SetCursor(pointerVisible_ ? LoadCursor(nullptr, IDC_ARROW) : nullptr);
}

}  // namespace zar
