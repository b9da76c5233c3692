#pragma once

#include <atomic>

#include "zar/platform/win32/window_handle.h"

namespace zar {

/// Turns the messages of the main window or the MCDU holder into events.
class WindowInput final : public MessageHandler {
public:
    WindowInput(WindowRole role, WindowThread& thread) : role_(role), thread_(thread) {}

    std::optional<LRESULT> answer(const Message& message) override;

    /// For the frames' thread.
    void setPointerVisible(HWND window, bool visible);

private:
    std::optional<LRESULT> deliver(const Event& event);
    std::optional<LRESULT> onSystemKey(const Message& message);
    std::optional<LRESULT> onCharacter(const Message& message);
    std::optional<LRESULT> onMouseMove(const Message& message);
    std::optional<LRESULT> onButton(const Message& message, MouseAction action, MouseButton button);
    std::optional<LRESULT> onSetCursor(const Message& message) const;
    std::optional<LRESULT> onSessionEnd(const Message& message);
    void applyPointer() const;

    WindowRole role_;
    WindowThread& thread_;
    std::optional<PixelPoint> lastPosition_;
    std::atomic<bool> pointerVisible_ = true;
};

}  // namespace zar
