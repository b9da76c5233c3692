#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/platform/desktop_fixture.h"

namespace zar {
namespace {

HWND handleOf(const Window& window) {
    return static_cast<HWND>(UlongToHandle(window.nativeHandle()));
}

TEST_F(Desktop, ReportsKeysAndClicksAndIsNotClosedByAltF4) {
    constexpr LPARAM kAltHeld = 1 << 29;
    const HWND handle = handleOf(*window);
    PostMessageA(handle, WM_SYSKEYDOWN, VK_F4, kAltHeld);
    PostMessageA(handle, WM_KEYDOWN, 'W', 0);
    EXPECT_TRUE(await(KeyEvent{Key::F4}));
    EXPECT_TRUE(await(KeyEvent{Key::W}));
    EXPECT_TRUE(await(CharacterEvent{'w'}));

    PostMessageA(handle, WM_RBUTTONUP, 0, MAKELPARAM(-30, 40));
    EXPECT_TRUE(await(MouseEvent{MouseAction::Release, {-30, 40}, MouseButton::Right}));
    EXPECT_THAT(seen, testing::Not(testing::Contains(Event(CloseEvent{}))));
}

TEST_F(Desktop, HoldsTheSessionOpenUntilTheProgramHasFinished) {
    std::atomic<bool> sessionEnded = false;
    std::thread session([&sessionEnded, handle = handleOf(*window)] {
        SendMessageA(handle, WM_ENDSESSION, TRUE, 0);
        sessionEnded = true;
    });

    EXPECT_TRUE(await(CloseEvent{}));
    window->setVisible(false);
    clock.sleep(0.2);
    EXPECT_FALSE(sessionEnded);

    const double finished = clock.now();
    window.reset();
    platform.reset();
    session.join();
    EXPECT_LT(clock.secondsSince(finished), 10);
}

TEST_F(Desktop, FillsTheClipboard) {
    platform->setClipboardText("12, -4");
    // Another program may be looking at the new content.
    for (int i = 0; i < 100 && !OpenClipboard(nullptr); ++i) clock.sleep(0.02);
    const HANDLE text = GetClipboardData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "12, -4");
    GlobalUnlock(text);
    CloseClipboard();
}

TEST_F(Desktop, StartsProgramsByPathOnly) {
    EXPECT_TRUE(
        platform->processes().start(std::getenv("COMSPEC"), {"/c", "exit"}, StartStyle::Hidden));
    EXPECT_FALSE(platform->processes().start("cmd.exe", {"/c", "exit"}, StartStyle::Hidden));
}

}  // namespace
}  // namespace zar
