#include <array>
#include <map>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "standin/nav_files.h"
#include "tests/support/stage.h"
#include "tests/support/test_cockpit.h"
#include "zar/draw/scene.h"
#include "zar/frame/displays.h"
#include "zar/frame/layout_commands.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/lower_engine_page.h"
#include "zar/frame/overview_page.h"
#include "zar/navdata/navigation_data.h"

namespace zar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

struct Frames : testing::Test, TestCockpit {
    /// Counts the rebuilds of the artwork by a list that only a rebuild puts back.
    int relistsIn(double seconds) {
        int count = 0;
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
            scene().paint.deleteList(List::SecondaryEnginePage);
            skip(1.0 / kFramesPerSecond, Look::Away);
            count += scene().paint.hasList(List::SecondaryEnginePage);
        }
        return count;
    }
};

TEST_F(Frames, FadeInToTheSavedBrightnessAndThenCompileNothing) {
    start();
    DisplayState& display = cockpit().display;
    display.savedBrightness = 0.6;
    EXPECT_EQ(display.brightness, 0.1);
    run(5);
    EXPECT_NEAR(display.brightness, 0.25, 0.01);
    run(8);
    EXPECT_EQ(display.brightness, 0.6);
    EXPECT_EQ(relistsIn(9), 0);
    EXPECT_TRUE(display.brightnessExt.over());
}

TEST_F(Frames, AFadeInThatWasMissedStillEndsBright) {
    run(1);
    skip(60);
    EXPECT_EQ(cockpit().display.brightness, 1);
}

/// A layout that this cockpit does not have counts as a change of layout until it is turned back.
TEST_F(Frames, ALayoutTurnedBackLetsTheSelectedElementGo) {
    skip(21);
    cockpit().settings.customerLayout = true;
    run(1);
    cockpit().input.selectedElement = elChronometer;
    cockpit().display.displayMode = kLayoutNd;
    run(1.0 / kFramesPerSecond);
    EXPECT_EQ(cockpit().display.displayMode, kLayoutZar);
    EXPECT_EQ(cockpit().input.selectedElement, 0);
}

TEST_F(Frames, QuickZoomStepsCostOneRebuild) {
    skip(21);
    run(1);
    for (int step = 0; step < 3; ++step) {
        cockpit().layout.view(kLayoutZar).modeTransZ -= 10;
        EXPECT_EQ(relistsIn(0.3), 0);
    }
    EXPECT_EQ(relistsIn(2), 1);
}

/// The map's lists hold line widths, which depend on how far the view stands from the eye. A
/// route first drawn in another view must take the widths of the one it is seen in.
TEST_F(Frames, TheRouteTakesTheLineWidthsOfTheViewItIsSeenIn) {
    const struct {
        int first;
        int then;  ///< 0: the 787-style screen's second arrangement
    } cases[] = {{kLayoutNd, kLayoutZarNd}, {kLayoutOverview, 0}};
    for (const auto& [first, then] : cases) {
        ini("ExpandedF6=On");
        hold(standin::approach());
        start();
        cockpit().display.displayMode = first;
        skip(21);
        run(1);
        if (then != 0) {
            cockpit().display.displayMode = then;
        } else {
            press(Key::Digit8, Modifiers::Alt);
            press(Key::F2);
        }
        run(1);
        const auto routeWidths = [&] {
            std::set<double> widths;
            for (const Mark& line : frame().lines().in(Hue::Magenta)) {
                widths.insert(line.ink.lineWidth);
            }
            return widths;
        };
        const auto seen = routeWidths();
        cockpit().map.invalidateLists();
        cockpit().requests.relist = true;
        run(0.5);
        EXPECT_EQ(seen, routeWidths()) << first << " then " << then;
        close();
    }
}

/// A fade-in compiles nothing of the map, so the lists from before it go on being drawn where they
/// lie until it is over: after the cockpit's power comes back, and after the displays come back
/// from being blanked, which hid the map.
TEST_F(Frames, AFadeInLeavesTheRouteWhereItLiesUntilItIsOver) {
    for (const bool blanking : {false, true}) {
        ini("Overview=No");
        standin::FlightState state = standin::approach();
        hold(state);
        start();
        cockpit().display.displayMode = kLayoutNd;
        skip(21);
        run(1);
        state.position.latitude += 0.05;  // 3 NM on: the map is not built again for that
        hold(state);
        run(1);
        const auto route = [&] {
            std::vector<std::array<int, 4>> boxes;
            for (const Mark& line : frame().lines().in(Hue::Magenta)) {
                const Rect box = line.box();
                boxes.push_back({nearest(box.left), nearest(box.bottom), nearest(box.width),
                                 nearest(box.height)});
            }
            return boxes;
        };
        const auto before = route();
        ASSERT_GT(before.size(), 5);

        if (blanking) {
            press(Key::I, Modifiers::Shift);
            run(1);
            EXPECT_THAT(route(), IsEmpty());
            press(Key::I, Modifiers::Shift);
        } else {
            state.powerBits = power_off::kAll;
            hold(state);
            run(0.5, Look::Away);
            state.powerBits = 0;
            hold(state);
        }
        run(5);
        EXPECT_EQ(route(), before) << "in the fade-in, blanking " << blanking;
        skip(16);
        run(1);
        // Built again about the aircraft, the same to a pixel.
        const auto after = route();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            for (int side = 0; side < 4; ++side) EXPECT_NEAR(after[i][side], before[i][side], 1);
        }
        close();
    }
}

TEST_F(Frames, TheWarningTestRunsItsSequence) {
    constexpr int kAuralWord = 0x5564;
    run(1);
    AlertState& alerts = cockpit().alerts;
    alerts.warningTestRequest = true;

    const struct {
        double until;
        int word;
        bool pullUp;
        bool windshear;
    } stages[] = {{0.5, 0, false, false},    {3.5, 1001, false, false}, {4.5, 1001, true, false},
                  {7.5, 1001, false, true},  {16.5, 1001, true, false}, {17.5, 1001, false, false},
                  {68.5, 1099, false, false}};
    double elapsed = 0;
    for (const auto& [until, word, pullUp, windshear] : stages) {
        run(until - std::exchange(elapsed, until), Look::Away);
        EXPECT_EQ(sim.area.get<std::int16_t>(kAuralWord), word) << until;
        EXPECT_EQ(alerts.pullUpShown, pullUp) << until;
        EXPECT_EQ(alerts.windshearShown, windshear) << until;
    }
    EXPECT_FALSE(alerts.warningTestRequest);
}

/// Only the primary display times the two warnings out. Behind another layout, a long frame that
/// passes over the step that takes a warning down must not leave it for the next primary display.
TEST_F(Frames, AWarningTestThatALongFramePassesOverLeavesNoWarningBehind) {
    const struct {
        double runUntil;  ///< s into the test, then one long frame
        double longFrame;
        const char* warning;
    } cases[] = {{12, 6, "WINDSHEAR"}, {16.5, 55, "PULL UP"}};
    for (const auto& [runUntil, longFrame, warning] : cases) {
        run(1, Look::Away);
        cockpit().display.displayMode = kLayoutNd;
        cockpit().alerts.warningTestRequest = true;
        run(runUntil, Look::Away);
        skip(longFrame, Look::Away);
        run(70 - runUntil - longFrame, Look::Away);
        ASSERT_FALSE(cockpit().alerts.warningTestRequest) << warning;

        cockpit().display.displayMode = kLayoutZar;
        run(1.0 / kFramesPerSecond);
        EXPECT_FALSE(frame().text(warning)) << warning;
    }
}

/// Of the steps that a long frame passes over, only the last is carried out: the sound program is
/// not told that a test begins that it was not told of in time.
TEST_F(Frames, ALongFrameCarriesOutOnlyTheLastStepOfTheWarningTestThatIsDue) {
    constexpr int kAuralWord = 0x5564;
    run(1);
    cockpit().alerts.warningTestRequest = true;
    run(0.5, Look::Away);
    skip(3, Look::Away);
    EXPECT_EQ(sim.area.get<std::int16_t>(kAuralWord), 0);
    EXPECT_TRUE(cockpit().display.requestPending);
    run(65.5, Look::Away);
    EXPECT_EQ(sim.area.get<std::int16_t>(kAuralWord), 1099);
}

/// While the control panel is up, the message box keeps count every frame, so a message that was
/// taken away and comes back later has its full time again.
TEST_F(Frames, AMessageThatComesBackOverTheControlPanelIsShownAgain) {
    ini("FlightControls=On");
    run(1);
    std::string& message = cockpit().input.menuMessage;
    message = "BACK AGAIN";
    run(1);
    EXPECT_TRUE(frame().text("BACK AGAIN"));
    message.clear();
    run(11);
    message = "BACK AGAIN";
    run(1);
    EXPECT_TRUE(frame().text("BACK AGAIN"));
}

TEST_F(Frames, TheAlertListStaysBelowTheEngineLightsAtEveryScale) {
    hold(standin::takeoff());
    skip(21);
    for (const int layout : {3, 6}) {
        cockpit().display.displayMode = layout;
        run(1);
        const Rect lowestLight = frame().text("PRESSURE").first().box();
        const Rect memo = frame().text("AUTOBRAKE RTO").first().box();
        EXPECT_GT(lowestLight.bottom - (memo.bottom + memo.height), 4) << "layout " << layout;
        EXPECT_NEAR(memo.left, frame().text("LOW OIL").first().box().left, 20)
            << "layout " << layout;
    }
}

TEST_F(Frames, TheBenchmarkReportsItsFramesUnlessASimulatorIsThere) {
    ini("Benchmark=On");
    run(6);
    close();
    sim.behaviour = standin::Behaviour::Gone;
    run(2);
    sim.behaviour = standin::Behaviour::Normal;
    run(4);
    EXPECT_TRUE(cockpit().settings.benchmarkOff);
    // The standing aircraft's airspeed, one frame's step on, which the menu shows as on.
    EXPECT_EQ(cockpit().program.scratchLong, 1);
    close();
    EXPECT_THAT(platform.record.notices, IsEmpty());

    sim.behaviour = standin::Behaviour::Gone;
    run(2);
    skip(9);  // 62 frames in all, and the last one very late
    EXPECT_THAT(platform.record.notices,
                ElementsAre(AllOf(StartsWith("System OpenGL Benchmark Value is 87\r\n"),
                                  EndsWith("Any value above 150 is good."))));
}

TEST_F(Frames, TheBenchmarkCountsItsFiveSecondsFromTheNearestWholeSecond) {
    ini("Benchmark=On");
    sim.behaviour = standin::Behaviour::Gone;
    clock.set(43200.6);  // the start-up takes whole seconds, so it starts 0.6 into one
    start();
    const double startSecond = std::floor(clock.now());
    run(startSecond + 4.9 - clock.now(), Look::Away);
    EXPECT_FALSE(cockpit().settings.benchmarkOff) << clock.now() - startSecond;
    run(0.2, Look::Away);
    EXPECT_TRUE(cockpit().settings.benchmarkOff);
}

/// Until its first frame the benchmark stands in a layout of its own, which the frame then turns
/// into the layout that it draws, line widths of the artwork included.
TEST_F(Frames, TheBenchmarkHoldsLayoutFiveUntilItsFirstFrameDrawsLayoutOne) {
    start();
    cockpit().display.displayMode = kLayoutBothEicas;
    close();
    ini("Benchmark=On");
    sim.behaviour = standin::Behaviour::Gone;
    // The lines that stand still, such as the tapes' frames, by where they are.
    const auto widths = [&] {
        std::map<std::array<int, 4>, double> placed;
        for (const Mark& line : frame().lines()) {
            const Rect box = line.box();
            placed[{nearest(box.left), nearest(box.bottom), nearest(box.width),
                    nearest(box.height)}] = line.ink.lineWidth;
        }
        return placed;
    };

    launch();
    EXPECT_EQ(cockpit().display.displayMode, kLayoutNdZar);
    EXPECT_EQ(cockpit().program.benchmarkSavedLayout, kLayoutBothEicas);
    run(1.0 / kFramesPerSecond);
    EXPECT_EQ(cockpit().display.displayMode, kLayoutZar);
    const auto first = widths();
    run(1);
    ASSERT_FALSE(cockpit().settings.benchmarkOff);
    int same = 0;
    for (const auto& [place, width] : widths()) {
        const auto before = first.find(place);
        if (before == first.end()) continue;
        ++same;
        EXPECT_EQ(before->second, width);
    }
    EXPECT_GT(same, 50);

    close();
    ini("Benchmark=Off");
    start();
    EXPECT_EQ(cockpit().display.displayMode, kLayoutBothEicas);
}

TEST_F(Frames, TheDriverNamesItselfInFourLines) {
    start();
    files.put("opengl.txt", "an older driver's lines");
    getOpenGLInfo(scene());
    const std::string text = files.contents("opengl.txt");
    EXPECT_THAT(text,
                testing::MatchesRegex("[^\r\n]+\r\n[^\r\n]+\r\n[0-9][^\r\n]*\r\n[^\r\n]*\r\n"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("older")));
}

// Each side is drawn as its own there, but the window is the first officer's: another layout, or
// the 787-style screen in the six displays' place, shows his side again.
TEST_F(Frames, TheSixDisplaysGiveTheFirstOfficerHisSideBack) {
    ini("CoPilot=On");
    ini("ExpandedF6=On");
    start();
    DisplayState& display = cockpit().display;
    const struct {
        Layout layout;
        bool screen787;
    } cases[] = {{kLayoutZar, false}, {kLayoutOverview, true}};
    for (const auto& [layout, screen787] : cases) {
        display.display787 = false;
        display.displayMode = kLayoutOverview;
        run(0.1);
        EXPECT_TRUE(display.captainSide);
        display.displayMode = layout;
        display.display787 = screen787;
        run(0.1);
        EXPECT_FALSE(display.captainSide) << layout << (screen787 ? " on the 787 screen" : "");
    }
}

TEST_F(Frames, TheSixDisplaysPutThe737PanelOnTheLowerEicas) {
    ini("ExpandedF6=On");
    start();
    cockpit().aircraft.is737 = true;
    cockpit().display.displayMode = kLayoutOverview;
    cockpit().display.lowerSynopticPage = 9;
    run(0.1);
    // The panel stands right of both maps and below the upper EICAS, not on the captain's tapes.
    const Point panel = frame().text("PARKING BRAKE OFF").first().start();
    const Point upperEicas = frame().text("TAT").first().start();
    EXPECT_GT(panel.x, upperEicas.x);
    EXPECT_LT(panel.y, upperEicas.y);
}

TEST_F(Frames, TheInterfaceServerComesUpBeforeTheFlightModelThatItInstalls) {
    const auto started = [&] {
        std::vector<std::string> names;
        for (const StartedProgram& program : platform.record.started) {
            EXPECT_EQ(program.style, StartStyle::Hidden);
            names.push_back(program.program);
        }
        return names;
    };
    files.put("zarsrv", "a program");
    run(5.2, Look::Away);
    EXPECT_THAT(started(), IsEmpty());
    run(0.5, Look::Away);
    EXPECT_THAT(started(), ElementsAre("zarsrv"));

    files.put("zarfm", "a program");
    run(0.5, Look::Away);
    EXPECT_THAT(started(), ElementsAre("zarsrv", "zarfm"));
    EXPECT_TRUE(cockpit().program.companionsRunning);
    run(10, Look::Away);
    EXPECT_EQ(started().size(), 2);
}

/// The exit takes its leave of the companions that were found, whether or not their start worked.
TEST(Companions, AreTakenLeaveOfOnceFoundEvenWhenTheirStartWasRefused) {
    const struct {
        std::vector<const char*> installed;
        bool leaveTaken;
    } cases[] = {
        {{"zarsrv", "zarfm"}, true},
        {{"zarsrv"}, true},
        {{"zarfm"}, false},
        {{}, false},
    };
    for (const auto& [installed, leaveTaken] : cases) {
        TestCockpit rig;
        for (const char* name : installed) rig.files.put(name, "a program");
        rig.platform.programsStart = false;
        rig.run(7, Look::Away);
        EXPECT_EQ(rig.cockpit().program.companionsRunning, leaveTaken) << installed.size();
    }
}

TEST_F(Frames, TheCompanionsAreLookedForOnlyOnceMoreThanFiveSecondsHavePassed) {
    files.put("zarsrv", "a program");
    start();
    skip(5, Look::Away);
    skip(0.5, Look::Away);
    EXPECT_THAT(platform.record.started, IsEmpty());
    skip(0.5, Look::Away);
    EXPECT_EQ(platform.record.started.size(), 1);
}

TEST_F(Frames, CtrlPBlanksTheDisplaysUntilMoreThanHalfASecondHasPassed) {
    run(1);
    const bool& blanked = cockpit().display.ctrlKeyFlag;
    press(Key::P, Modifiers::Ctrl);
    skip(0.1);
    skip(0.5);
    EXPECT_TRUE(blanked) << "half a second after the first blank frame";
    skip(0.001);
    EXPECT_FALSE(blanked);
}

/// The failure without blanking cuts a blanking short. The next one still lasts its half second.
TEST_F(Frames, ABlankingAfterOneThatTheFailureCutShortLastsItsHalfSecond) {
    constexpr int kFailureCodeWord = 0x5600;
    files.put("sysvar.txt", "5600 4 FailureCode\n");
    run(1);
    const bool& blanked = cockpit().display.ctrlKeyFlag;
    press(Key::P, Modifiers::Ctrl);
    skip(0.1);
    ASSERT_TRUE(blanked);
    sim.area.set<std::int32_t>(kFailureCodeWord, 2400030);
    run(0.5);
    EXPECT_FALSE(blanked);
    sim.area.set<std::int32_t>(kFailureCodeWord, 0);
    run(2);

    press(Key::P, Modifiers::Ctrl);
    skip(0.1);
    EXPECT_TRUE(blanked);
    skip(0.6);
    EXPECT_FALSE(blanked);
}

// With the engines down the primary display does not read the engine block again: that would
// put back the fuel as the simulator gives it, without the type's factor.
TEST_F(Frames, TheFuelFactorHoldsThroughTheFrameWhileTheEnginesAreDown) {
    standin::FlightState state = standin::parked();
    for (standin::Engine& engine : state.engines) engine = {};
    hold(state);
    skip(21);
    cockpit().aircraft.fuelFactor = 2;
    run(0.5);
    ASSERT_LT(cockpit().engines.n1Eng1Disp, 10);
    EXPECT_NEAR(cockpit().engines.fuelQtyLeft, state.fuel.left.pounds / 2, 5);
}

// The engines ask for the type at their first thrust reference, with or without a simulator; a
// type that the CDU program owns is read only once the link has settled and the CDU is known.
TEST_F(Frames, TheTypeIsReadWithoutASimulatorUnlessTheCduOwnsIt) {
    files.put("net\\cdutype.txt", "AircraftType=767-300\n");
    sim.area.setText(0x5B00, "net\\  ");
    sim.area.set<std::uint16_t>(0x052A, 1);  // The CDU program runs.
    const struct {
        const char* setting;
        const char* withoutSimulator;
        const char* connected;
    } cases[] = {
        {"Type=types\\quad.txt", "747-400", "747-400"},
        {"Type=CDU", "737-700", "767-300"},
    };
    for (const auto& [setting, withoutSimulator, connected] : cases) {
        ini(setting);
        sim.behaviour = standin::Behaviour::Gone;
        start();
        cockpit().display.displayMode = 3;
        run(8);
        EXPECT_EQ(cockpit().aircraft.acType, withoutSimulator) << setting;

        sim.behaviour = standin::Behaviour::Normal;
        run(2);
        EXPECT_EQ(cockpit().aircraft.acType, connected) << setting;
        close();
    }
}

// Connected from the start, a type of its own is read in the first frame, before the fuel is in:
// its speeds take the type's weights alone, and the fuel 5 s later.
TEST_F(Frames, ALocalTypeIsReadInTheFirstConnectedFrame) {
    files.put("type.txt",
              "AircraftType=737-800\nNetWeight=100000\nPayload=20000\n"
              "VR=5\n0 100 100 100\n200000 300 300 300\nend\n");
    start();
    EXPECT_EQ(cockpit().aircraft.acType, "737-800");
    EXPECT_EQ(cockpit().autopilot.vrSpeed, 220);

    run(6);
    const int gross = cockpit().aircraft.grossWeight;
    ASSERT_GT(gross, 125000);
    EXPECT_EQ(cockpit().autopilot.vrSpeed, nearest(100 + gross / 1000.0));
}

// The 787-style screen brings its own scale for the engines, so that they keep their size
// whichever layout was drawn before it.
TEST_F(Frames, The787ScreenDrawsItsEnginesAtTheirOwnSizeAfterEveryLayout) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    std::optional<double> width;
    for (const Layout layout : {kLayoutZar, kLayoutOverview}) {
        cockpit().display.display787 = false;
        cockpit().display.displayMode = layout;
        run(0.2);
        cockpit().display.display787 = true;
        cockpit().display.fKeySelect = 2;
        run(0.2);
        const double shown = frame().text("706").first().box().width;
        if (!width) width = shown;
        EXPECT_NEAR(shown, *width, 0.01) << "after layout " << layout;
    }
}

// The screen shows the standby flaps gauge beside the engines, but the saved choice of the
// analog gauge stays the operator's.
TEST_F(Frames, The787ScreenShowsTheFlapsGaugeWithoutTurningOnItsSetting) {
    hold(standin::approach());
    skip(21);
    cockpit().settings.flapGauge = false;
    cockpit().display.display787 = true;
    cockpit().display.fKeySelect = 2;
    run(0.2);
    EXPECT_TRUE(frame().text("FLAPS"));
    EXPECT_FALSE(cockpit().settings.flapGauge);
}

// With the primary display on the left the panel is drawn between choosing the dividers' grey and
// drawing them, so they take its last colour and lie over its edge; on the right, under it.
TEST_F(Frames, The787ScreensDividerBesideThePanelIsWhiteOverItOnlyWithThePrimaryOnTheLeft) {
    hold(standin::cruise());
    skip(21);
    cockpit().display.display787 = true;
    const struct {
        int arrangement;
        double edgeFromLabel;  ///< screen units
        Hue hue;
        bool overPanel;
    } cases[] = {{1, 257, Hue::Grey, false}, {4, -10, Hue::White, true}};
    for (const auto& [arrangement, edgeFromLabel, hue, overPanel] : cases) {
        SCOPED_TRACE(arrangement);
        cockpit().display.fKeySelect = arrangement;
        run(0.2);
        const Mark label = frame().text("FLT").first();
        const double edge = label.start().x + edgeFromLabel * label.textSize() / 13;
        const Marks divider =
            frame().lines().where("the divider at the panel's edge", [&](const Mark& mark) {
                const Rect box = mark.box();
                return std::abs(box.left - edge) < 1 && box.width < 1 && box.height > 300;
            });
        EXPECT_TRUE(divider.in(hue));

        const Marks all = frame().all();
        const auto drawnAt = [&](const Mark& wanted) {
            return std::ranges::find(all, wanted.points, &Mark::points) - all.begin();
        };
        EXPECT_EQ(drawnAt(divider.first()) > drawnAt(frame().text("Z").first()), overPanel);
    }
}

// The six displays' selectors choose what stands in the places of that layout's maps. The 787-style
// screen has places of its own: a selector left at the primary display when the six displays were
// last shown does not take the screen's primary display away.
TEST_F(Frames, The787ScreenShowsItsPrimaryDisplayWhateverTheSixDisplaysLeft) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    display.selectedSubItem = display_selector::kPrimary;
    for (const Layout before : {kLayoutZar, kLayoutOverview}) {
        display.display787 = false;
        display.displayMode = before;
        run(0.2);
        display.display787 = true;
        display.fKeySelect = 1;
        run(0.2);
        EXPECT_EQ(frame().text("CMD").count(), 1) << "after layout " << before;
        EXPECT_FALSE(display.expandedF6Active) << "after layout " << before;
    }
}

// The map beside the engines has the compact information layer, and all of it stays between the
// screen's edge and the divider.
TEST_F(Frames, The787ScreensMapBesideTheEnginesKeepsItsCompactLayerInItsPane) {
    hold(standin::cruise());
    skip(21);
    cockpit().display.display787 = true;
    cockpit().display.fKeySelect = 2;
    run(0.2);
    EXPECT_FALSE(frame().text("TRK"));
    EXPECT_FALSE(frame().text("MAG"));
    EXPECT_TRUE(frame().text("GS"));

    const Marks upright = frame().lines().where(
        "upright", [](const Mark& mark) { return mark.box().width < 1 && mark.box().height > 0; });
    double height = 0;
    for (const Mark& mark : upright) height = std::max(height, mark.box().height);
    const Marks tall = upright.where(
        "screen high", [&](const Mark& mark) { return mark.box().height > 0.99 * height; });
    const Rect screen = tall.box();
    const double divider = screen.left + screen.width / 2;
    ASSERT_TRUE(tall.where(
        "the divider", [&](const Mark& mark) { return std::abs(mark.box().left - divider) < 1; }));
    const Marks outside =
        frame().texts().visible().where("in the map's pane, or out of it", [&](const Mark& mark) {
            const Rect box = mark.box();
            return box.left < divider && (box.left < screen.left || box.right() > divider);
        });
    EXPECT_EQ(outside.count(), 0) << outside.report();
}

TEST(Layouts, EachKeepsItsOwnWindowAndNoneShrinksItToNothing) {
    HeadlessPlatform platform;
    const auto window = platform.createWindow(WindowRole::Main);
    WindowPixels& bounds = platform.record.mainWindow.normalBounds;
    const WindowPixels first = bounds;
    Cockpit cockpit;
    cockpit.display.displayMode = kLayoutStandby;

    BNext_Click(cockpit, *window);
    EXPECT_EQ(cockpit.display.displayMode, kLayoutZar);
    EXPECT_EQ(bounds, first);

    bounds = {10, 20, 300, 200};
    switchLayout(cockpit, *window, kLayoutStandby);
    EXPECT_EQ(bounds, first);
}

TEST(LowerEnginePage, ANewAlertCallsUpTheEnginesOnce) {
    Cockpit cockpit;
    DisplayState& display = cockpit.display;
    LowerEnginePage page;
    const auto shown = [&] {
        page.choose(cockpit);
        return display.lowerEicasPage;
    };

    display.enginePageIndex = 1;
    cockpit.systems.failureCode = 7000170;
    EXPECT_EQ(shown(), kStatusEnginePage);

    cockpit.systems.failureCode = 7000160;
    EXPECT_EQ(shown(), kSecondaryEnginePage);

    display.mfdPageSelect = MfdPage::Blank;
    EXPECT_EQ(shown(), kBlankEnginePage);
}

/// After the six displays the window's own selections come back when the first officer's ND is
/// shown, its bearing pointers too; otherwise the captain's stay, whole, also when the first
/// officer's primary display was drawn with his: a key saves what stays into a side. A side without
/// a range is drawn at 80 NM.
TEST_F(Frames, TheSixDisplaysLeaveTheSelectionsOfTheirLastSide) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    LayoutState& layout = cockpit().layout;
    display.displayMode = kLayoutOverview;
    run(1);
    const NdFormat own = display.efis.ndFormat;
    ASSERT_NE(own, NdFormat::Expanded);
    const struct {
        bool ndHidden;
        bool zarHidden;
        NdFormat left;
        NeedleSource pointer;
    } cases[] = {{false, true, own, NeedleSource::Vor},
                 {true, false, NdFormat::Expanded, NeedleSource::Off},
                 {true, true, NdFormat::Expanded, NeedleSource::Off}};
    for (const auto& [ndHidden, zarHidden, left, pointer] : cases) {
        layout.element(elFirstOfficerND).Hide = ndHidden;
        layout.element(elFirstOfficerZAR).Hide = zarHidden;
        display.efis.vorAdfSel1 = NeedleSource::Vor;
        display.efisSaved.ndModeName = "MA";
        display.efisSaved.ndFormat = NdFormat::Expanded;
        display.efisSaved.ndRange = 0;
        display.efisSaved.vorAdfSel1 = NeedleSource::Off;
        display.efisSaved2.ndModeName = "MC";
        display.efisSaved2.ndFormat = NdFormat::Centred;
        display.efisSaved2.vorAdfSel1 = NeedleSource::Adf;
        run(0.1);
        EXPECT_EQ(display.efis.ndFormat, left) << ndHidden << zarHidden;
        EXPECT_EQ(display.efis.vorAdfSel1, pointer) << ndHidden << zarHidden;
        EXPECT_EQ(display.efisSaved.ndRange, 80);
    }
}

/// While the first officer's ND is hidden, a key after the six displays saves the captain's
/// selections into his side, not the first officer's that his primary display was drawn with.
TEST_F(Frames, AKeyKeepsTheCaptainsSelectionsWhileTheFirstOfficersNdIsHidden) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    LayoutState& layout = cockpit().layout;
    display.displayMode = kLayoutOverview;
    run(1);
    layout.element(elFirstOfficerND).Hide = true;
    for (const bool zarHidden : {true, false}) {
        layout.element(elFirstOfficerZAR).Hide = zarHidden;
        display.efisSaved.ndFormat = NdFormat::Expanded;
        display.efisSaved.ndModeName = "MA";
        display.efisSaved2.ndFormat = NdFormat::Centred;
        display.efisSaved2.ndModeName = "MC";
        run(0.1);
        press(Key::G, Modifiers::CtrlShift);
        run(0.1);
        EXPECT_EQ(display.efisSaved.ndFormat, NdFormat::Expanded) << zarHidden;
        EXPECT_EQ(display.efisSaved.ndModeName, "MA") << zarHidden;
        EXPECT_EQ(display.efisSaved2.ndFormat, NdFormat::Centred) << zarHidden;
    }
}

/// The classic ND's rose, without a mode name, is format 0 too: once both sides have started from
/// the window's selections, the captain's rose does not give way to the first officer's map with
/// the next frame, nor the first officer's map to the captain's rose.
TEST_F(Frames, EachSideKeepsItsClassicNdFormat) {
    ini("ExpandedF6=On");
    ini("AllowOldND=On");
    ini("NDMode=");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    display.efis.ndRange = 40;
    display.displayMode = kLayoutOverview;
    run(1);
    ASSERT_EQ(display.efis.ndModeName, "");
    EXPECT_EQ(display.efisSaved2.ndRange, 40) << "both sides start from the window's selections";
    press(Key::R);
    press(Key::F, Modifiers::Shift);
    press(Key::M);
    run(0.5);
    EXPECT_EQ(display.efisSaved.ndFormat, NdFormat::Vor);
    EXPECT_EQ(display.efisSaved2.ndFormat, NdFormat::Expanded);
    press(Key::F, Modifiers::Shift);
    press(Key::R);
    run(0.5);
    EXPECT_EQ(display.efisSaved2.ndFormat, NdFormat::Expanded);
}

/// A program that starts on the six displays has no format yet when both sides take the window's
/// selections. The first officer's key then stays his.
TEST_F(Frames, TheFirstOfficersKeyStaysHisWhenTheProgramStartsOnTheSixDisplays) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    launch();
    DisplayState& display = cockpit().display;
    display.displayMode = kLayoutOverview;
    skip(21);
    run(1);
    ASSERT_EQ(display.efisSaved.ndModeName, "MA");
    press(Key::F, Modifiers::Shift);
    press(Key::C);
    run(0.5);
    EXPECT_EQ(display.efisSaved.ndModeName, "MA");
    EXPECT_EQ(display.efisSaved2.ndModeName, "MC");
}

/// Each side's unit switches choose the units of its primary display, the first officer's last, and
/// those stay after the layout. His switches keep that part also while both of his displays are
/// hidden: only his selections are left unloaded then.
TEST_F(Frames, TheSixDisplaysLeaveTheFirstOfficersUnitsEvenWithHisDisplaysHidden) {
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    LayoutState& layout = cockpit().layout;
    display.displayMode = kLayoutOverview;
    run(1);
    const int mcpFlags = cockpit().autopilot.mcpFlags;
    const bool captainsHectopascals = hasAny(mcpFlags, mcp_flag::kHectopascals);
    const bool captainsMetres = hasAny(mcpFlags, mcp_flag::kMetres);
    int& foSwitches = display.efisSaved2.efisSwitchBits;
    foSwitches &= ~(efis_switch::kFirstOfficerHectopascals | efis_switch::kFirstOfficerMetres);
    if (!captainsHectopascals) foSwitches |= efis_switch::kFirstOfficerHectopascals;
    if (!captainsMetres) foSwitches |= efis_switch::kFirstOfficerMetres;
    display.efisSaved.ndFormat = NdFormat::Expanded;
    display.efisSaved2.ndFormat = NdFormat::Centred;

    for (const bool hidden : {false, true}) {
        layout.element(elFirstOfficerND).Hide = layout.element(elFirstOfficerZAR).Hide = hidden;
        run(0.1);
        EXPECT_EQ(display.baroInHectopascals(), !captainsHectopascals) << hidden;
        EXPECT_EQ(display.metricAltShown, !captainsMetres) << hidden;
    }
    EXPECT_EQ(display.efis.ndFormat, NdFormat::Expanded);
}

/// A trainer's bezel picture in stand-alone mode latches a grey screen and its own view of
/// layout 4.
struct TrainerFrames : Frames {
    static constexpr int kStandAloneWord = 0x5550;

    void SetUp() override {
        files.append("NGFMST.img", "8888888888888888888888888888888888888888888888\r\n");
        ini("Framed=On");
        ini("FrameFile=NGFMST.img");
        hold(standin::cruise());
        start();
        cockpit().display.displayMode = kLayoutZarNd;
    }
    void latch() {
        sim.area.set<std::uint16_t>(kStandAloneWord, 1);
        run(2.0 / kFramesPerSecond, Look::Pixels);
        ASSERT_TRUE(cockpit().display.ngFmsFlag);
    }
};

/// The screen turns grey with the next frame, also when nothing has the artwork rebuilt: the
/// layout and its view were the trainer's already.
TEST_F(TrainerFrames, TheScreenTurnsGreyWithTheLatch) {
    setView(cockpit().layout.view(kLayoutZarNd), true, {{-466, -140}, -660});
    skip(21);
    run(1, Look::Pixels);
    EXPECT_EQ(frame().hueAt({500, 700}), Hue::Black);
    latch();
    EXPECT_EQ(frame().hueAt({500, 700}), Hue::Grey);
}

/// Without the control panel the trainer's view is still the only one: it is not applied over
/// the view of the layout, which the trainer has rewritten to the same values.
TEST_F(TrainerFrames, TheTrainersViewStandsAloneWithOrWithoutTheControlPanel) {
    skip(21);
    latch();
    ASSERT_TRUE(cockpit().display.controlsShown);
    run(1);
    const Rect withPanel = frame().text("VOR 2").first().box();

    sim.area.set<std::uint16_t>(kStandAloneWord, 0);
    cockpit().settings.flightControlsOff = true;
    run(1);
    ASSERT_FALSE(cockpit().display.controlsShown);
    const Rect withoutPanel = frame().text("VOR 2").first().box();
    EXPECT_NEAR(withoutPanel.left, withPanel.left, 0.5);
    EXPECT_NEAR(withoutPanel.bottom, withPanel.bottom, 0.5);
    EXPECT_NEAR(withoutPanel.width, withPanel.width, 0.5);
}

// The trainer's layout shows its own two displays: a selector of the six displays, left at the
// primary display, neither takes that display away nor puts a second one in the map's place.
TEST_F(TrainerFrames, TheSixDisplaysSelectorsChooseNothingThere) {
    DisplayState& display = cockpit().display;
    cockpit().settings.expandedF6 = true;
    display.selectedSubItem = display_selector::kPrimary;
    display.displayMode = kLayoutOverview;
    skip(21);
    run(0.2);
    ASSERT_TRUE(display.expandedF6Active);
    latch();
    run(0.2);
    EXPECT_EQ(display.displayMode, kLayoutZarNd);
    EXPECT_FALSE(display.expandedF6Active);
    EXPECT_EQ(frame().text("CMD").count(), 1);
    EXPECT_TRUE(frame().text("VOR 2"));
}

// The navigation display's own stretch goes with the selection box that frames it, but not with
// what is drawn after it: the other displays, the clocks and the band keep their shapes.
TEST(NdStretch, StretchesTheSelectionBoxThatFramesTheDisplayAndNothingAfterIt) {
    using Find = std::function<Marks(const Frame&)>;
    const auto text = [](std::string_view text, Hue hue) -> Find {
        return [=](const Frame& frame) { return frame.text(text).in(hue); };
    };
    const Find band = [](const Frame& frame) { return frame.polygons().in(Colour{0.3, 0.3, 0.3}); };
    struct Case {
        Layout layout;
        std::vector<std::string_view> settings;
        Find find;
        double stretch;
    };
    const Case cases[] = {
        {kLayoutNd, {}, text("ND", Hue::Amber), 1.5},
        {kLayoutZarNd, {}, text("ND", Hue::Amber), 1.5},
        {kLayoutOverview, {"ExpandedF6=On"}, text("CAPTAIN ND", Hue::Amber), 1.5},
        {kLayoutOverview, {"ExpandedF6=On"}, text("F/O ND", Hue::Amber), 1.5},
        {kLayoutZarNd, {}, band, 1},
        {kLayoutZarNd, {"ShowChrono=On"}, text("GMT", Hue::White), 1},
        {kLayoutNdZar, {}, text("CMD", Hue::Green), 1},
        {kLayoutOverview, {}, text("CMD", Hue::Green), 1},
        {kLayoutOverview, {}, text("ENG 1", Hue::Cyan), 1},
        {kLayoutNdEicas, {"NDEng=On"}, text("TAT", Hue::Cyan), 1},
        {kLayoutZar, {"ForceEFIS=767EFIS"}, text("00.00", Hue::White), 1},
    };
    for (const auto& [layout, settings, find, stretch] : cases) {
        TestCockpit test;
        for (const std::string_view line : settings) test.ini(line);
        test.hold(standin::cruise());
        test.skip(21);
        SCOPED_TRACE(testing::Message()
                     << "layout " << layout << " with " << testing::PrintToString(settings));
        test.cockpit().display.displayMode = layout;
        test.cockpit().display.greyBandShown = test.cockpit().display.allElementBoxesShown = true;
        const auto height = [&](double ndStretch) {
            test.cockpit().settings.stretchNDYAxis = ndStretch;
            test.cockpit().input.lastInputTime.set(test.clock.now());
            test.run(0.2);
            const Marks found = find(test.frame());
            EXPECT_EQ(found.count(), 1) << found.report();
            return found.first().box().height;
        };
        const double plain = height(1);
        EXPECT_NEAR(height(1.5) / plain, stretch, 0.01);
    }
}

/// The 767 panel's horizon lends its form to the standby horizon only on the frames that draw it.
// On the 767 panel the map is the side's display too: what the selector puts in the place of the
// navigation display, it puts in the panel's map. Only the primary display, which is the panel
// itself, leaves the map a map there.
TEST_F(Frames, The767PanelsMapShowsWhatTheSelectorPutsInTheDisplaysPlace) {
    ini("ForceEFIS=767EFIS");
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    display.displayMode = kLayoutOverview;
    const auto shown = [&](int selector, std::string_view text) {
        display.selectedSubItem = selector;
        run(0.2);
        return frame().textContaining(text).count();
    };
    const struct {
        int selector;
        std::string_view text;
        int more;
    } cases[] = {{display_selector::kBlank, "NIRVO", -2},
                 {display_selector::kUpperEicas, "TAT", 2},
                 {display_selector::kLowerEicas, "VIB", 2},
                 {display_selector::kPrimary, "NIRVO", -1}};
    for (const auto& [selector, text, more] : cases) {
        const int before = shown(0, text);
        EXPECT_EQ(shown(selector, text), before + more) << selector;
    }
}

// The engine pane in the place of a navigation display chooses its page afresh: back on the engine
// page, it shows no synoptic page that an earlier choice named, with no EICAS to clear the name.
TEST_F(Frames, TheEnginePaneInTheDisplaysPlaceGoesBackToTheEnginePage) {
    ini("ExpandedF6=On");
    ini("EngineGauges=Vertical");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    display.displayMode = kLayoutOverview;
    display.selectedSubItem = display.selectedSubItem2 = display_selector::kUpperEicas;
    for (const ElementId id : {elUpperEICAS, elLowerEICAS}) {
        cockpit().layout.element(id).Hide = true;
    }
    const auto hydraulics = [&](int page) {
        display.enginePageIndex = page;
        run(0.2);
        return frame().text("L REV").count();
    };
    EXPECT_EQ(hydraulics(3), 2);
    EXPECT_EQ(hydraulics(0), 0);
}

// The synoptic page that the lower page shows in the captain's navigation display stays there: the
// upper EICAS drawn after it, with round dials and no name of its own to clear, shows the engines.
TEST_F(Frames, TheLowerPageInTheDisplaysPlaceLeavesItsSynopticPageThere) {
    ini("Type=types\\quad.txt");
    ini("ExpandedF6=On");
    hold(standin::cruise());
    skip(21);
    DisplayState& display = cockpit().display;
    ASSERT_TRUE(cockpit().aircraft.is747);
    ASSERT_TRUE(cockpit().settings.engineGaugesRound);
    display.displayMode = kLayoutOverview;
    cockpit().layout.element(elLowerEICAS).Hide = true;
    display.enginePageIndex = 2;
    const auto shown = [&](int selector) {
        display.selectedSubItem = selector;
        run(0.2);
        return std::pair{frame().text("SSB").count(), frame().text("TAT").count()};
    };
    const auto [busesBefore, airBefore] = shown(display_selector::kPrimary);
    EXPECT_EQ(busesBefore, 0);
    EXPECT_EQ(shown(display_selector::kLowerEicas), std::pair(1, airBefore));
}

TEST_F(Frames, TheStandbyHorizonFollowsThe767OnlyWhileThePanelDrawsItsHorizon) {
    ini("ForceEFIS=767EFIS");
    ini("CoPilot=On");
    ini("ExpandedF6=On");
    ini("AnalogHorizon=Off");
    start();
    Settings& settings = cockpit().settings;
    const auto show = [&](Layout layout) {
        cockpit().display.displayMode = layout;
        run(0.1);
    };
    // Where the electronic standby horizon marks ten degrees of pitch, in every layout.
    show(kLayoutStandby);
    const Point ten = frame().text("10").first().start();
    const auto electronicStandby = [&](Layout layout) {
        show(layout);
        return frame().text("10").at(ten).count() > 0;
    };

    settings.analogHorizon767 = true;
    show(kLayoutZar);
    EXPECT_TRUE(electronicStandby(kLayoutStandby));
    settings.analogHorizon767 = false;
    settings.analogHorizon = true;
    show(kLayoutZar);
    EXPECT_FALSE(electronicStandby(kLayoutStandby));

    // Drawn with the panel, after it or before it, the standby horizon takes its form.
    settings.standbyOnPFDND = true;
    EXPECT_TRUE(electronicStandby(kLayoutZar));
    settings.analogHorizon767 = true;
    settings.analogHorizon = false;
    EXPECT_FALSE(electronicStandby(kLayoutZar));
    cockpit().layout.standbyShown = 1;
    cockpit().layout.element(elCaptainZAR).Hide = true;
    EXPECT_FALSE(electronicStandby(kLayoutOverview));
    cockpit().layout.element(elFirstOfficerZAR).Hide = true;
    EXPECT_TRUE(electronicStandby(kLayoutOverview));

    // The standby page's setting is saved as the operator left it.
    settings.analogHorizon767 = false;
    settings.analogHorizon = true;
    cockpit().layout.element(elFirstOfficerZAR).Hide = false;
    EXPECT_TRUE(electronicStandby(kLayoutOverview));
    close();
    EXPECT_THAT(files.contents("zar.ini"), testing::HasSubstr("AnalogHorizon=On"));
}

// The avionics switch topples the 767's gyro horizon on the frames that show it, whether or not
// the standby instruments have been drawn since the switch last moved.
TEST_F(Frames, The767GyroHorizonTopplesWithTheAvionicsOfThisFrame) {
    ini("ForceEFIS=767EFIS");
    ini("CoPilot=On");
    ini("ExpandedF6=On");
    ini("AnalogHorizon=On");
    ini("AnalogHorizon767=On");
    standin::FlightState state = standin::cruise();
    state.avionicsOn = false;
    hold(state);
    start();
    const auto gyroFlag = [&](Layout layout) {
        cockpit().display.displayMode = layout;
        run(0.1);
        return frame().text("GYRO").count() > 0;
    };
    EXPECT_TRUE(gyroFlag(kLayoutZar)) << "before the standby page was ever drawn";
    EXPECT_TRUE(gyroFlag(kLayoutStandby));
    state.avionicsOn = true;
    hold(state);
    EXPECT_FALSE(gyroFlag(kLayoutZar)) << "after the standby page was drawn without avionics";
}

// Layout 1 draws its chronometer after the standby instruments, which leave the matrix at their
// horizon: it moves with them.
TEST_F(Frames, TheChronometerOfLayoutOneMovesWithTheStandbyInstrumentsDrawnBeforeIt) {
    ini("StandByOnPFDND=On");
    ini("ShowChrono=On");
    start();
    cockpit().display.displayMode = kLayoutZar;
    const auto places = [&] {
        run(0.1);
        return std::pair{frame().text("00.00").first().start(),
                         frame().text("HPA").first().start()};
    };
    const auto [chronometer, altimeter] = places();
    cockpit().layout.standbyOf(elStandbyHorizon) = {100, 50};
    const auto [movedChronometer, movedAltimeter] = places();
    const Point shift = movedAltimeter - altimeter;
    EXPECT_GT(shift.x, 50);
    EXPECT_NEAR(movedChronometer.x - chronometer.x, shift.x, 0.5);
    EXPECT_NEAR(movedChronometer.y - chronometer.y, shift.y, 0.5);
}

// The overview page shows its folder and files in the capitals of the code page, accents too.
TEST_F(Frames, TheOverviewPageShowsTheNetworkFolderInCapitals) {
    start();
    cockpit().display.displayMode = kLayoutZarNd;
    cockpit().display.testModeOn = true;
    cockpit().link.netDir = "\\\\host\\r\xE9seau";
    run(0.1);
    EXPECT_TRUE(frame().text("NETDIR=\\\\HOST\\R\xC9SEAU"));
}

// It counts the navaids that were taken in: a piece of a record at the end of the file is none.
TEST_F(Frames, TheOverviewPageCountsTheWholeNavaidRecords) {
    start();
    cockpit().display.displayMode = kLayoutZarNd;
    cockpit().display.testModeOn = true;
    const std::string record = standin::navaidRecord("VOR", "ZAR", {47, 8});
    scene().navData.navaidList = NavaidDatabase(record + record + record.substr(0, 24));
    run(0.1);
    EXPECT_TRUE(frame().text("NAVDATA 2 ENTRIES"));
}

// The customer's primary display keeps its map at three quarters below it, frame after frame,
// and its own readouts where they stand in every other layout: the map's clip leaves the primary
// display's arrangement alone.
TEST_F(Frames, TheCustomersMapStaysSmallAndLeavesTheReadoutsInPlace) {
    ini("Code=custom1");
    hold(standin::cruise());
    skip(21);
    run(1);
    EXPECT_EQ(cockpit().display.ndScissorScale, 0);
    EXPECT_TRUE(frame().text(".782"));
    EXPECT_EQ(frame().text("29.92").count(), 1);
}

/// The primary display alone, as a layout places it, without a data cycle.
/// The tick that sends the altimeter setting takes one that differs from the setting it last
/// handled as the pilot's, and lets any other follow the simulator's. Alt+End reckons standard
/// down from 29.93, a rounding step from the 29.92 that Delete sets, so right after Delete it still
/// counts as a change and wins over a setting that the simulator took meanwhile.
TEST_F(Frames, AltEndSendsStandardPressureEvenRightAfterDelete) {
    constexpr std::size_t kAltimeterWord = 0x0330;
    constexpr int kStandardWord = 16211;
    run(5);
    sim.area.set<std::uint16_t>(kAltimeterWord, 1020 * 16);
    run(3);
    press(Key::Delete);
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        if (sim.area.get<std::uint16_t>(kAltimeterWord) == kStandardWord) break;
        run(1.0 / kFramesPerSecond);
    }
    ASSERT_EQ(sim.area.get<std::uint16_t>(kAltimeterWord), kStandardWord);

    sim.area.set<std::uint16_t>(kAltimeterWord, 1000 * 16);
    run(1.0 / kFramesPerSecond);
    press(Key::End, Modifiers::Alt);
    run(2.5);
    EXPECT_EQ(sim.area.get<std::uint16_t>(kAltimeterWord), kStandardWord);
    EXPECT_NEAR(cockpit().display.baroSetting, 29.92, 0.001);
}

struct PrimaryDisplay : testing::Test, Stage {
    PrimaryDisplay() {
        cockpit.link.connected = true;
        cockpit.flight.ias = cockpit.flight.rawIas = 250;
        cockpit.flight.altitude = cockpit.flight.radioAlt = 10000;
    }

    Displays displays{scene};
};

TEST_F(PrimaryDisplay, TheCustomersTapesShowFromTheFirstFrameOfItsMap) {
    // Switched to while running: the frame that first draws the map makes the horizon a wide one,
    // which from then on is drawn under the tapes and the annunciations.
    cockpit.settings.customerLayout = true;
    const auto zar = [&] { return render([&] { displays.crtZAR({}); }); };
    const Frame first = zar();
    const Frame next = zar();
    for (const Point place : {Point{-165, 60}, Point{0, 165}}) {
        EXPECT_EQ(first.pixel(place), next.pixel(place)) << place;
    }
}

TEST_F(PrimaryDisplay, AFailedAttitudeLeavesTheCustomersModeAnnunciationsWhole) {
    // The customer's horizon is drawn first, so its window would otherwise clip what comes next;
    // a squat stretch brings the window's top below the top of the annunciations.
    cockpit.settings.customerLayout = cockpit.settings.customerLayout2 = true;
    cockpit.settings.horizonY = 0.8;
    cockpit.systems.irsNotAligned[0] = true;
    const Frame frame = draw([&] { displays.crtZAR({}); });
    EXPECT_TRUE(frame.text("ATT"));
    EXPECT_TRUE(frame.line({-105, 180}, {105, 180}).visible());
}

}  // namespace
}  // namespace zar
