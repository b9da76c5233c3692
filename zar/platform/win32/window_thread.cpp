#include "zar/platform/win32/window_thread.h"

#include <algorithm>

namespace zar {
namespace {

constexpr const char* kClassName = "zarMessages";
constexpr UINT kRunTask = WM_APP;
/// How long a program that hangs may hold up the end of the session.
constexpr ULONGLONG kLongestExitMilliseconds = 30000;

Handle makeSignal(bool staysSet) { return adopt(CreateEventA(nullptr, staysSet, FALSE, nullptr)); }

LRESULT CALLBACK runTasks(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunTask) return DefWindowProcA(window, message, wParam, lParam);
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
}

HWND createMessageWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = runTasks;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

}  // namespace

WindowThread::WindowThread() : delivered_(makeSignal(false)), finished_(makeSignal(true)) {
    const Handle started = makeSignal(true);
    thread_ = std::thread(&WindowThread::pumpMessages, this, started.get());
    WaitForSingleObject(started.get(), INFINITE);
}

WindowThread::~WindowThread() {
    run([] { PostQuitMessage(0); });
    SetEvent(finished_.get());
    thread_.join();
}

void WindowThread::run(const std::function<void()>& task) const {
    SendMessageA(messageWindow_, kRunTask, 0, reinterpret_cast<LPARAM>(&task));
}

std::optional<Event> WindowThread::pollEvent() {
    const std::lock_guard lock(mutex_);
    return events_.pop();
}

void WindowThread::waitForEvent(int milliseconds) {
    ResetEvent(delivered_.get());
    if (!hasEvents()) WaitForSingleObject(delivered_.get(), std::max(milliseconds, 0));
}

void WindowThread::deliver(const Event& event) {
    const std::lock_guard lock(mutex_);
    events_.push(event);
    SetEvent(delivered_.get());
}

void WindowThread::awaitProgramEnd() const {
    const HANDLE finished = finished_.get();
    const ULONGLONG deadline = GetTickCount64() + kLongestExitMilliseconds;
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        const auto timeLeft = static_cast<DWORD>(deadline - now);
        if (MsgWaitForMultipleObjects(1, &finished, FALSE, timeLeft, QS_SENDMESSAGE) !=
            WAIT_OBJECT_0 + 1)
            return;

        // Looking into the queue serves the messages that other threads have sent.
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void WindowThread::pumpMessages(HANDLE started) {
    messageWindow_ = createMessageWindow();
    SetEvent(started);
    if (!messageWindow_) return;

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(messageWindow_);
}

bool WindowThread::hasEvents() {
    const std::lock_guard lock(mutex_);
    return !events_.empty();
}

}  // namespace zar
