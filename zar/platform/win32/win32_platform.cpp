#include <windows.h>
// After windows.h, whose types it needs.
#include <mmsystem.h>

#include <array>
#include <cstring>
#include <utility>

#include "zar/platform/native_platform.h"
#include "zar/platform/paths.h"
#include "zar/platform/win32/win32_processes.h"
#include "zar/platform/win32/win32_splash.h"
#include "zar/platform/win32/win32_window.h"

namespace zar {
namespace {

/// The usual tick of 16 ms is too coarse to pace frames by.
constexpr UINT kTimerTickMilliseconds = 1;

/// A failure shows only in the shutdown being refused.
void enableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    const Handle owner = adopt(token);

    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid);
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
}

void fillOpenClipboard(const std::string& text) {
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return;
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
}

void setKeyState(int key, bool on) {
    std::array<BYTE, 256> keys{};
    if (!GetKeyboardState(keys.data())) return;
    keys[key] = on ? 1 : 0;
    SetKeyboardState(keys.data());
}

/// A graphics driver may keep a hidden window on the thread that draws, and Windows waits for it.
void serveDriverWindows() {
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

class Win32Platform final : public Platform {
public:
    explicit Win32Platform(Invocation invocation)
        : invocation_(std::move(invocation)), processes_(invocation_.folder) {
        timeBeginPeriod(kTimerTickMilliseconds);
    }

    ~Win32Platform() override { timeEndPeriod(kTimerTickMilliseconds); }

    const Invocation& invocation() const override { return invocation_; }
    std::unique_ptr<Window> createWindow(WindowRole role) override {
        return makeWin32Window(role, thread_);
    }
    std::unique_ptr<Splash> createSplash() override { return makeWin32Splash(thread_); }

    std::optional<Event> pollEvent() override {
        serveDriverWindows();
        return thread_.pollEvent();
    }

    void waitForEvent(int milliseconds) override { thread_.waitForEvent(milliseconds); }

    void showError(const std::string& caption, const std::string& text) override {
        MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                    MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
    }

    void showNotice(const std::string& caption, const std::string& text) override {
        MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_TOPMOST | MB_SETFOREGROUND);
    }

    void setClipboardText(const std::string& text) override {
        thread_.run([&] {
            if (!OpenClipboard(thread_.messageWindow())) return;
            fillOpenClipboard(text);
            CloseClipboard();
        });
    }

    std::string decimalSeparator() const override {
        // The system allows up to three characters and the terminating zero.
        std::array<char, 4> separator{};
        const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                                          static_cast<int>(separator.size()));
        return length > 1 ? std::string(separator.data()) : std::string(".");
    }

    /// The key states belong to the thread that has the keyboard.
    void setLight(LockLight light, bool on) override {
        thread_.run(
            [=] { setKeyState(light == LockLight::CapsLock ? VK_CAPITAL : VK_SCROLL, on); });
    }

    std::unique_ptr<Library> loadLibrary(const std::string& fileName) override {
        return loadSharedLibrary(resolvePath(invocation_.folder, fileName));
    }

    Processes& processes() override { return processes_; }

    void shutDownComputer(Shutdown kind) override {
        enableShutdownPrivilege();
        ExitWindowsEx(kind == Shutdown::Restart ? EWX_REBOOT : EWX_SHUTDOWN | EWX_POWEROFF, 0);
    }

private:
    Invocation invocation_;
    Win32Processes processes_;
    WindowThread thread_;
};

}  // namespace

std::unique_ptr<Platform> makeNativePlatform(int argc, const char* const* argv) {
    // On a fine screen Windows would otherwise magnify the frames, and blur them.
    SetProcessDPIAware();
    return std::make_unique<Win32Platform>(currentInvocation(argc, argv));
}

}  // namespace zar
