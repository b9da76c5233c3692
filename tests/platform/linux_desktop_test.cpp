#include <csignal>
#include <cstdlib>
#include <fstream>

#include "tests/platform/desktop_fixture.h"
#include "tests/support/scratch_folder.h"
#include "zar/platform/disk.h"
#include "zar/platform/linux/child_processes.h"
#include "zar/platform/linux/sdl_keys.h"

namespace zar {
namespace {

TEST_F(Desktop, ReportsKeysAndClicks) {
    ASSERT_EQ(std::system("xdotool mousemove 80 100 click 3"), 0);
    EXPECT_TRUE(await(MouseEvent{MouseAction::Release, {30, 40}, MouseButton::Right}));

    ASSERT_EQ(std::system("xdotool key alt+F4 shift+w"), 0);
    EXPECT_TRUE(await(KeyEvent{Key::Alt, Modifiers::Alt}));
    EXPECT_TRUE(await(KeyEvent{Key::F4, Modifiers::Alt}));
    EXPECT_TRUE(await(KeyEvent{Key::W, Modifiers::Shift}));
    EXPECT_TRUE(await(CharacterEvent{'W'}));
}

// The virtual display has no graphics card: its renderer is the system's own.
TEST_F(Desktop, TellsTheSoftwareRendererFromACard) {
    const GlCreation gl = window->createGlContext();
    ASSERT_TRUE(gl.context);
    EXPECT_TRUE(gl.context->acceleration().generic);
}

TEST_F(Desktop, TakesATerminationSignalForAClose) {
    std::raise(SIGTERM);
    EXPECT_TRUE(await(CloseEvent{}));
}

TEST(SdlKeys, FollowNumLockAndOtherLayouts) {
    constexpr SDL_Keycode kCyrillicEf = 0x444;
    EXPECT_EQ(keyOf({SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM}), Key::Keypad4);
    EXPECT_EQ(keyOf({SDL_SCANCODE_KP_4, SDLK_KP_4}), Key::Left);
    EXPECT_EQ(keyOf({SDL_SCANCODE_Y, SDLK_z}), Key::Z);
    EXPECT_EQ(keyOf({SDL_SCANCODE_6, SDLK_MINUS}), Key::Digit6);
    EXPECT_EQ(keyOf({SDL_SCANCODE_A, kCyrillicEf}), Key::A);
    EXPECT_EQ(keyOf({SDL_SCANCODE_MUTE, SDLK_MUTE}), std::nullopt);
}

TEST_F(Desktop, StartsAProgramInTheRunFolderAndStopsItsOwnChild) {
    const ScratchFolder folder;
    Disk disk(folder.path());
    ChildProcesses processes(folder.path());
    const auto appears = [&](const char* file) {
        for (int i = 0; i < 1000 && !disk.info(file); ++i) clock.sleep(0.02);
        return disk.info(file).has_value();
    };
    disk.write("Companion",
               "#!/bin/sh\n"
               "trap 'touch stopped; exit' TERM\n"
               "touch \"$1\"\n"
               "for i in $(seq 200); do sleep 0.1; done\n");

    EXPECT_FALSE(processes.start("companion", {}, StartStyle::Normal));
    disk.markExecutable("companion");
    ASSERT_TRUE(processes.start("companion", {"one; argument"}, StartStyle::Normal));
    EXPECT_TRUE(appears("one; argument"));
    processes.stop("COMPANION", StopStyle::Ask);
    EXPECT_TRUE(appears("stopped"));
}

TEST(ChildProcesses, StartTheBytesHeldWhateverBecomesOfTheFile) {
    const ScratchFolder folder;
    Disk disk(folder.path());
    ChildProcesses processes(folder.path());
    const auto shell = disk.read("/bin/sh");
    ASSERT_TRUE(shell);
    disk.write("update", *shell);
    disk.markExecutable("update");

    EXPECT_FALSE(processes.hold("missing"));
    const auto held = processes.hold("update");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bytes(), *shell);

    // The file changes where it is, and then another takes its name: a start by path or from
    // the file's own descriptor would run the intruder.
    const std::string intruder = "#!/bin/sh\ntouch intruder\n";
    ASSERT_TRUE(std::ofstream(folder.path() / "update") << intruder);
    disk.write("other", intruder);
    disk.markExecutable("other");
    ASSERT_TRUE(disk.rename("other", "update"));

    ASSERT_TRUE(processes.startHeld(*held, {"-c", "touch checked"}, StartStyle::Normal));
    for (int i = 0; i < 1000 && !disk.info("checked"); ++i) SystemClock().sleep(0.02);
    EXPECT_TRUE(disk.info("checked"));
    EXPECT_FALSE(disk.info("intruder"));
}

}  // namespace
}  // namespace zar
