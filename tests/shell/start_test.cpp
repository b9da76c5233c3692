#include <gmock/gmock.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/bytes.h"
#include "zar/base/text.h"
#include "zar/draw/font.h"
#include "zar/platform/file_names.h"
#include "zar/platform/folder_lock.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Start, LogsItsStagesInOrderAndShowsTheWindow) {
    TestCockpit rig;
    rig.files.put("zar.log", "the last run");
    rig.ini("Title=Off");
    rig.ini("WindowName=Left Seat");
    rig.files.put("jxset.txt", "positions that cannot be read");
    rig.files.fails = [](auto operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Read && path == "jxset.txt";
    };
    rig.start();
    rig.files.fails = nullptr;

    const std::string log = rig.logText();
    EXPECT_THAT(log.substr(20), StartsWith("Program Start #####"));
    std::size_t at = 0;
    for (const char* marker :
         {"date:", "jxset.txt refused", "Loading Main", "Main Loaded", "Load Done", "Main SetSize",
          "setting up OpenGL", "oglsu", "oglcurr", "oglview", "oglenable", "doini", "first buffer",
          "Main SetSize", "Main SetSize", "starting mainproc"}) {
        at = log.find(marker, at);
        ASSERT_NE(at, std::string::npos) << marker;
        at += std::string_view(marker).size();
    }
    // The set-up takes in the window's size before and after placing it, and not again.
    rig.run(1);
    EXPECT_EQ(rig.logText().find("Main SetSize", at), std::string::npos);

    const PlatformRecord& record = rig.platform.record;
    EXPECT_FALSE(record.splash.open);
    EXPECT_TRUE(record.mainWindow.visible);
    EXPECT_FALSE(record.mainWindow.titleBar);
    EXPECT_EQ(record.mainWindow.state, WindowState::Maximised);
    EXPECT_THAT(upperCase(record.mainWindow.caption), HasSubstr("LEFT SEAT"));
}

TEST(Start, TheWindowIsAThinStripInTheTopLeftCornerUntilTheSetUpPlacesIt) {
    TestCockpit rig;
    rig.ini("Topmost=On");
    rig.ini("WindowName=Left Seat");
    Program program(rig.host());
    while (program.phase() == Program::Phase::Starting) program.step();
    const WindowRecord& window = rig.platform.record.mainWindow;
    EXPECT_TRUE(window.visible);
    EXPECT_TRUE(window.topmost);
    EXPECT_EQ(window.caption, "Tarnwell Vistaframe");
    EXPECT_EQ(window.normalBounds, (WindowPixels{0, 0, 640, 3}));

    while (program.phase() == Program::Phase::Loaded) program.step();
    EXPECT_EQ(window.state, WindowState::Maximised);
}

TEST(Start, TheSplashNamesTheNavigationDataUnlessSilent) {
    std::string navaids(32, '\0');
    navaids += "CYC";
    storeField(navaids, 32 + 24, 2413.0F);
    storeField(navaids, 32 + 28, 1.0F);
    {
        TestCockpit rig;
        rig.files.put("zar.nav", navaids);
        rig.start();
        EXPECT_THAT(rig.platform.record.splash.lines,
                    ElementsAre(StartsWith("Vistaframe - Build"), "Navdata 002413 000001"));
    }
    TestCockpit rig({.commandLine = "first /SILENT"});
    rig.start();
    EXPECT_THAT(rig.platform.record.splash.lines, IsEmpty());
}

TEST(Start, RefusesAnInstallationThatCannotRun) {
    const std::pair<std::function<void(TestCockpit&)>, const char*> cases[] = {
        {[](TestCockpit& rig) { rig.files.put("zar.nav", ""); }, "Some Files are Missing"},
        {[](TestCockpit& rig) {
             rig.files.rename("zar.ini", "_zar.ini");
             rig.files.remove("zar.bni");
         },
         "INI Files are Missing"},
        {[](TestCockpit& rig) { rig.files.attributes(libraryFileName("zar")).modified = 0; },
         "ZAR.DLL file is out of date"},
        {[](TestCockpit& rig) { rig.platform.desktop.glFailure = GlFailure::NoPixelFormat; },
         "Fatal Error: Could not retrieve pixel format!"},
        {[](TestCockpit& rig) { rig.platform.desktop.glFailure = GlFailure::NoContext; },
         "Fatal Error: "},
    };
    for (const auto& [damage, message] : cases) {
        TestCockpit rig;
        rig.files.remove("sysvar.txt");
        damage(rig);
        rig.start();

        EXPECT_FALSE(rig.running()) << message;
        ASSERT_EQ(rig.platform.record.errors.size(), 1) << message;
        EXPECT_THAT(rig.platform.record.errors[0].text, StartsWith(message));
        EXPECT_EQ(splitLines(rig.files.contents("sysvar.txt")).size(), 17);
        EXPECT_FALSE(rig.files.has("zar.set"));
    }
}

TEST(Start, InstallsNewSettingsAndKeepsTheirSourceWhenThatFails) {
    for (const bool diskFull : {false, true}) {
        TestCockpit rig;
        rig.files.remove("zar.ini");
        rig.files.put("_zar.ini", "TCASRange=15\r\n");
        rig.files.fails = [=](auto, std::string_view path) {
            return diskFull && path.starts_with("zar.bni.");
        };
        rig.start();
        EXPECT_EQ(rig.cockpit().settings.tcasRange, diskFull ? 40 : 15);
        EXPECT_EQ(rig.files.has("_zar.ini"), diskFull);
    }
}

TEST(Start, LogsWhetherItsOwnFontFileWasTaken) {
    const std::string whole(builtInFontFile());
    const std::pair<std::optional<std::string>, std::vector<std::string_view>> cases[] = {
        {std::nullopt, {"font installed"}},
        {whole, {"font not installed", "adding font", "font result 1", "font loaded OK"}},
        {whole.substr(0, whole.size() / 2),
         {"adding font", "font result 0", "font NOT loaded OK", "font qvbjx"}},
    };
    for (const auto& [fontFile, markers] : cases) {
        TestCockpit rig;
        if (fontFile) rig.files.put("qvbjx.ttf", *fontFile);
        rig.files.put("c:\\rundata.dat", "anything");
        rig.start();
        EXPECT_FALSE(rig.files.has("c:\\rundata.dat"));

        const std::string log = rig.logText();
        std::size_t at = log.find("doini");
        for (const std::string_view marker : markers) {
            at = log.find(join(marker, kLineEnd), at);
            ASSERT_NE(at, std::string::npos) << marker;
        }
        EXPECT_EQ(log.find("font loaded OK") != std::string::npos,
                  markers.back() == "font loaded OK");
        EXPECT_EQ(log.find("font installed") != std::string::npos, !fontFile);
    }
}

// "zar.qvt" is the copy of the font file that a start leaves until its exit; the variant installed
// as "qvjx" is given its font there and never takes the program's own file.
TEST(Start, TakesTheFontFromItsOwnFileOrElseFromTheCopyAndClearsTheCopyAway) {
    const std::string whole(builtInFontFile());
    const std::string refused = whole.substr(0, whole.size() / 2);
    struct Case {
        const char* program;
        std::optional<std::string> own;
        std::optional<std::string> copy;
        const char* logged;
    };
    const Case cases[] = {
        {"zar", whole, refused, "font loaded OK"},
        {"zar", std::nullopt, whole, "font loaded OK"},
        {"qvjx", refused, whole, "font loaded OK"},
        {"qvjx", whole, std::nullopt, "font installed"},
    };
    for (const auto& [program, own, copy, logged] : cases) {
        TestCockpit rig({.programName = program});
        if (own) rig.files.put("qvbjx.ttf", *own);
        if (copy) rig.files.put("zar.qvt", *copy);
        rig.start();
        const std::string log = rig.files.contents(join(program, ".log"));
        EXPECT_THAT(log, HasSubstr(join(logged, kLineEnd))) << program << " " << logged;

        rig.close();
        EXPECT_FALSE(rig.files.has("zar.qvt")) << program;
        EXPECT_EQ(rig.files.has("qvbjx.ttf"), own.has_value()) << program;
    }
}

TEST(Start, ASecondCopyInTheFolderTouchesNothing) {
    const ScratchFolder folder;
    const auto firstCopy = lockFolder(folder.path());
    TestCockpit rig({.folder = folder.path()});
    runProgram(rig.host());
    EXPECT_FALSE(rig.files.has("zar.log"));
    EXPECT_THAT(rig.platform.record.errors, IsEmpty());
}

TEST(MainLoop, TheFrameTimerPacesAndAMinimisedWindowRests) {
    TestCockpit rig;
    rig.ini("UseTimer=On");
    rig.ini("UseTimerFPS=5");
    rig.start();
    WindowRecord& window = rig.platform.record.mainWindow;

    window.framesShown = 0;
    rig.run(10, Look::Away);
    EXPECT_NEAR(window.framesShown, 50, 8);

    window.framesShown = 0;
    window.state = WindowState::Minimised;
    const int resizesLogged = rig.timesLogged("Main SetSize");
    rig.platform.post(ResizeEvent{WindowRole::Main});
    int waits = 0;
    rig.platform.onWait = [&](int) { ++waits; };
    rig.run(1);
    EXPECT_EQ(window.framesShown, 0);
    EXPECT_EQ(waits, TestCockpit::kFramesPerSecond);
    // Its resize is noted, though there is nothing to size.
    EXPECT_EQ(rig.timesLogged("Main SetSize"), resizesLogged + 1);
}

TEST(MainLoop, TheFrameTimerKeepsTheTwentyThatItTakesForARateOf0) {
    TestCockpit rig;
    rig.ini("UseTimer=On");
    rig.ini("UseTimerFPS=0");
    rig.run(1);
    EXPECT_EQ(rig.cockpit().settings.useTimerFPS, 20);

    rig.press(Key::PageUp, Modifiers::Shift);
    rig.run(1);
    EXPECT_EQ(rig.cockpit().settings.useTimerFPS, 21);
    rig.close();
    EXPECT_THAT(rig.files.contents("zar.ini"), HasSubstr("UseTimerFPS= 21"));
}

}  // namespace
}  // namespace zar
