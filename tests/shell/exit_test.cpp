#include <gmock/gmock.h>

#include "tests/support/test_cockpit.h"
#include "zar/base/bytes.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Exit : testing::Test, TestCockpit {
    WindowRecord& window = platform.record.mainWindow;
};

TEST_F(Exit, TheNextStartFindsLayoutRangeAndWindow) {
    constexpr WindowPixels kBounds = {40, 30, 800, 600};
    start();
    cockpit().display.displayMode = 4;
    cockpit().display.efis.ndRange = 20;
    window.state = WindowState::Normal;
    window.normalBounds = kBounds;
    close();
    EXPECT_EQ(fieldAt<std::int16_t>(files.contents("zar.set"), 0), 4);

    window = {};
    start();
    EXPECT_EQ(cockpit().display.displayMode, 4);
    EXPECT_EQ(cockpit().display.efis.ndRange, 20);
    EXPECT_EQ(window.state, WindowState::Normal);
    EXPECT_EQ(window.normalBounds, kBounds);
}

TEST_F(Exit, DuringTheBenchmarkKeepsTheOperatorsArrangement) {
    start();
    cockpit().display.displayMode = 7;
    window.state = WindowState::Normal;
    window.normalBounds = {40, 30, 800, 600};
    close();

    ini("Benchmark=On");
    sim.behaviour = standin::Behaviour::Gone;
    run(1);
    ASSERT_EQ(cockpit().display.displayMode, 1);
    close();
    EXPECT_THAT(files.contents("zar.ini"), testing::HasSubstr("SecondaryDisplay= 600"));

    ini("Benchmark=Off");
    start();
    EXPECT_EQ(cockpit().display.displayMode, 7);
    EXPECT_EQ(window.state, WindowState::Normal);
}

TEST_F(Exit, AMinimisedWindowSavesNoStateRecord) {
    start();
    window.state = WindowState::Minimised;
    close();
    EXPECT_TRUE(files.has("jxset.txt"));
    EXPECT_FALSE(files.has("zar.set"));
}

TEST_F(Exit, KeepsAStateRecordThatCouldNotBeReadAtTheStart) {
    start();
    cockpit().display.displayMode = 4;
    close();
    const std::string record = files.contents("zar.set");

    files.fails = [](auto operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Read && path == "zar.set";
    };
    start();
    files.fails = nullptr;
    close();
    EXPECT_EQ(files.contents("zar.set"), record);
}

TEST_F(Exit, BeforeTheSetUpSavesNothing) {
    Program program(host());
    program.step();
    platform.post(CloseEvent{});
    program.step();
    EXPECT_EQ(program.phase(), Program::Phase::Ended);
    EXPECT_FALSE(files.has("test.thr"));
}

TEST_F(Exit, TellsTheCockpitToEndOnlyWhenACompanionWasStarted) {
    constexpr int kRemoteCommandWord = 0x5552;
    files.put("zarfm", "a program");
    run(7);
    close();
    EXPECT_THAT(platform.record.started, IsEmpty());
    EXPECT_EQ(sim.area.get<std::int16_t>(kRemoteCommandWord), 0);

    files.put("zarsrv", "a program");
    run(7);
    close();
    EXPECT_THAT(platform.record.started,
                ElementsAre(StartedProgram{"zarfm", {}, StartStyle::Hidden}));
    EXPECT_EQ(sim.area.get<std::int16_t>(kRemoteCommandWord), 99);
}

TEST_F(Exit, WaitsForTheWindowToBeHandedOver) {
    run(1);
    press(Key::S, Modifiers::CtrlShift);
    run(2.5);
    ASSERT_EQ(sim.area.get<std::int16_t>(0x5552), 10);
    close();
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5552), 0);
}

TEST_F(Exit, ClosingTheMcduHolderEndsTheCustomersPrograms) {
    ini("Code=custom1");
    run(1);
    ASSERT_TRUE(platform.record.holderWindow.visible);
    platform.record.stopped.clear();
    bool shownWhileSaving = false;
    files.fails = [&](auto, std::string_view path) {
        if (path == "test.thr") shownWhileSaving = platform.record.holderWindow.visible;
        return false;
    };
    platform.post(CloseEvent{WindowRole::McduHolder});
    run(1);
    files.fails = nullptr;
    EXPECT_FALSE(running());
    EXPECT_FALSE(shownWhileSaving);
    EXPECT_THAT(platform.record.stopped, Contains(StoppedProgram{"mcdu", StopStyle::Force}));
    EXPECT_THAT(platform.record.stopped, Contains(StoppedProgram{"mcp", StopStyle::Force}));
}

TEST_F(Exit, WInTheMcduHolderKeepsItsPlaceForTheNextStart) {
    ini("Code=custom1");
    run(1);
    platform.record.holderWindow.normalBounds = {100, 200, 300, 400};
    platform.post(KeyEvent{Key::W, Modifiers::None, WindowRole::McduHolder});
    platform.post(CharacterEvent{'w', WindowRole::McduHolder});
    run(0.1);
    EXPECT_EQ(platform.record.holderWindow.caption, "MCDU at 1500 3000 4500 6000");
    close();
    const std::string saved = files.contents("zar.ini");
    for (const char* line : {"MCDU_X= 1500", "MCDU_Y= 3000", "MCDU_W= 4500", "MCDU_H= 6000"}) {
        EXPECT_THAT(saved, testing::HasSubstr(line));
    }
}

// Keys that type a control character reach the platform as keys alone, yet they type too.
TEST_F(Exit, EveryKeyThatTypesInTheMcduHolderShowsItsRectangle) {
    ini("Code=custom1");
    run(1);
    platform.record.holderWindow.normalBounds = {100, 200, 300, 400};
    WindowRecord& holder = platform.record.holderWindow;
    const struct {
        Key key;
        Modifiers modifiers;
        std::string_view caption;
    } kCases[] = {{Key::W, Modifiers::Ctrl, "MCDU at 1500 3000 4500 6000"},
                  {Key::Enter, Modifiers::None, "MCDU at 1500 3000 4500 6000"},
                  {Key::Escape, Modifiers::Shift, "MCDU at 1500 3000 4500 6000"},
                  {Key::Backspace, Modifiers::None, "MCDU at 1500 3000 4500 6000"},
                  {Key::Tab, Modifiers::None, "MCDU at 1500 3000 4500 6000"},
                  {Key::W, Modifiers::Alt, "MCDU position set"},
                  {Key::Shift, Modifiers::Shift, "MCDU"}};
    for (const auto& [key, modifiers, caption] : kCases) {
        holder.caption = "MCDU";
        platform.post(KeyEvent{key, modifiers, WindowRole::McduHolder});
        run(0.1);
        EXPECT_EQ(holder.caption, caption) << static_cast<int>(key);
    }
}

}  // namespace
}  // namespace zar
