#pragma once

#include <windows.h>

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "zar/platform/event_queue.h"
#include "zar/platform/win32/handle.h"

namespace zar {

/// The thread that owns the windows and answers their messages.
///
/// Windows keeps that thread to itself while a title bar is dragged or a system menu is open, and
/// ends the process as soon as it has answered the end of the session. With the frames on another
/// thread they neither stall nor run inside a message, and the exit has time to save.
class WindowThread {
public:
    WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;
    ~WindowThread();

    /// Runs `task` on the window thread and waits for it.
    void run(const std::function<void()>& task) const;

    std::optional<Event> pollEvent();
    void waitForEvent(int milliseconds);

    /// For the window thread: hands an event over to the frames.
    void deliver(const Event& event);

    /// For the window thread: goes on serving `run` until the program has finished.
    void awaitProgramEnd() const;

    /// An invisible window of this thread.
    HWND messageWindow() const { return messageWindow_; }

private:
    void pumpMessages(HANDLE started);
    bool hasEvents();

    Handle delivered_;
    Handle finished_;
    std::mutex mutex_;
    EventQueue events_;
    HWND messageWindow_ = nullptr;
    std::thread thread_;
};

}  // namespace zar
