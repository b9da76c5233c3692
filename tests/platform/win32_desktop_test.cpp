#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/platform/desktop_fixture.h"
#include "tests/support/scratch_folder.h"
#include "zar/platform/disk.h"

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

TEST_F(Desktop, LetsNoOneChangeAProgramItHoldsAndStartsThatProgram) {
    const ScratchFolder folder;
    Disk disk(folder.path().string());
    const auto command = disk.read(std::getenv("COMSPEC"));
    ASSERT_TRUE(command);
    disk.write("update.exe", *command);
    disk.write("other.exe", "intruder");

    EXPECT_FALSE(platform->processes().hold((folder.path() / "missing.exe").string()));
    const auto held = platform->processes().hold((folder.path() / "update.exe").string());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bytes(), *command);
    EXPECT_FALSE(disk.write("update.exe", "intruder"));
    EXPECT_FALSE(disk.rename("other.exe", "update.exe"));
    EXPECT_FALSE(disk.remove("update.exe"));

    const std::string checked = (folder.path() / "checked").string();
    ASSERT_TRUE(platform->processes().startHeld(*held, {"/c", "type", "nul", ">", checked},
                                                StartStyle::Hidden));
    for (int i = 0; i < 1000 && !disk.info("checked"); ++i) clock.sleep(0.02);
    EXPECT_TRUE(disk.info("checked"));
}

}  // namespace
}  // namespace zar
