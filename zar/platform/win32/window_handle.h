#pragma once

#include <windows.h>

#include <optional>

#include "zar/platform/win32/window_thread.h"
#include "zar/platform/window_geometry.h"

namespace zar {

struct Message {
    HWND window;
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// Answers a window's messages, on the window thread.
class MessageHandler {
public:
    /// Nothing leaves the message to Windows.
    virtual std::optional<LRESULT> answer(const Message& message) = 0;

protected:
    ~MessageHandler() = default;
};

/// A hidden top-level window of the window thread, destroyed with this object. Declare it after
/// whatever its handler uses.
class WindowHandle {
public:
    WindowHandle(WindowThread& thread, MessageHandler& handler, DWORD style, DWORD extendedStyle,
                 const WindowPixels& bounds);
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;
    ~WindowHandle();

    /// Null when the creation failed.
    HWND get() const { return window_; }

private:
    WindowThread& thread_;
    HWND window_ = nullptr;
};

}  // namespace zar
