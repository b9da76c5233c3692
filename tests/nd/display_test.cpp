#include <gtest/gtest.h>

#include <functional>

#include "standin/nav_files.h"
#include "standin/publish.h"
#include "tests/nd/sample_terrain.h"
#include "tests/support/stage.h"
#include "zar/artwork/artwork.h"
#include "zar/base/text.h"
#include "zar/config/config_context.h"
#include "zar/draw/map_symbols.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/compass_rose.h"
#include "zar/nd/expanded_map.h"
#include "zar/nd/flight_symbols.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/navigation_display.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/plan_mode.h"
#include "zar/nd/radio_symbols.h"
#include "zar/nd/vertical_situation.h"
#include "zar/nd/wind_block.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

/// At 47 N 8 E, heading north. The expanded forms have their aircraft at the origin.
struct NdTest : testing::Test, Stage {
    static constexpr Point kCentre{0, 100};

    NdTest() {
        cockpit.link.connected = true;
        cockpit.settings.arc45 = false;
        flight.latitude = 47;
        flight.longitude = 8;
        efis = {.ndModeName = "MA", .ndRange = 40};
        cockpit.map.invalidateLists();
    }

    void drawNd() {
        const Scope clipFrame = paint.clipFrame();
        crtNDMainProc(scene, memory, kCentre);
    }

    /// A route list drawn by hand, standing for the aircraft's position.
    void layOutRoute(const std::function<void()>& route) {
        cockpit.map.mapRefLat = flight.latitude;
        cockpit.map.mapRefLon = flight.longitude;
        paint.compile(List::Route, route);
    }

    Frame shown(std::string_view mode, int frames = 1) {
        efis.ndModeName = mode;
        while (--frames > 0) draw([&] { drawNd(); });
        return draw([&] { drawNd(); });
    }

    SimFlightData& flight = cockpit.flight;
    SimNavData& nav = cockpit.nav;
    EfisState& efis = cockpit.display.efis;
    NdMemory memory;
};

TEST_F(NdTest, HeaderShowsSpeedsDirectionAndWind) {
    flight.groundSpeed = 250;
    flight.tas = 260;
    flight.trueHeading = 90;
    flight.magHeading = 359.6;
    flight.windDir = 270;
    flight.windSpeed = 15;

    const Frame map = shown("MA");
    for (const char* text : {"250", "260", "TRK", "090", "MAG", "270\xB0/15", "20"}) {
        EXPECT_TRUE(map.text(text));
    }
    EXPECT_FALSE(map.text("NO POS"));
    EXPECT_TRUE(shown("VA").text("000"));
    EXPECT_FALSE(shown("PC").text("TRK"));

    efis.ndRange = 5;
    cockpit.link.connected = false;
    EXPECT_TRUE(shown("MA").text("2.5"));
    EXPECT_TRUE(shown("MA").text("NO POS").in(Hue::Amber));
}

// The readouts have three digits; the speeds themselves stay for everything drawn after the map.
TEST_F(NdTest, SpeedsAboveTheirThreeDigitsShow999AndStayAsTheyAre) {
    flight.groundSpeed = 1234;
    flight.tas = 1100;
    for (const bool classic : {false, true}) {
        cockpit.aircraft.efis737 = classic;
        EXPECT_EQ(shown("MA").text("999").count(), 2) << classic;
        EXPECT_EQ(flight.groundSpeed, 1234);
        EXPECT_EQ(flight.tas, 1100);
    }
}

// Counted on the program's own clock, which runs on past midnight and never comes round again.
TEST_F(NdTest, NoFmcShowsForTheFirstMinuteOnly) {
    cockpit.settings.aircraftType = "cdu";
    clock.set(kSecondsPerDay - 30);
    EXPECT_TRUE(shown("MA").text("NO FMC").in(Hue::Red));
    for (const auto& [seconds, flagged] :
         {std::pair{40.0, true}, {59.9, true}, {60.0, false}, {kSecondsPerDay, false}}) {
        clock.set(kSecondsPerDay - 30 + seconds);
        EXPECT_EQ(shown("MA").text("NO FMC").count(), flagged ? 1 : 0) << seconds;
    }
}

// In its bracket, just above the compass's heading pointer, in every form and beside shifted
// tapes too.
TEST_F(NdTest, HeadingStandsInItsBracketAboveTheCompass) {
    flight.trueHeading = 90;
    struct Case {
        bool classic;
        bool arc45;
        const char* mode;
        bool tapesShifted;
        Point readout;
    };
    for (const Case& c : {
             Case{false, false, "MA", false, {-11, 270}},
             Case{false, true, "MA", false, {-11, 270}},
             Case{false, false, "MA", true, {-11, 250}},
             Case{false, false, "MC", true, {-11, 250}},
             Case{true, true, "MA", false, {-9.9, 235}},
             Case{true, false, "MA", false, {-9.9, 226.9}},
             Case{true, false, "MC", false, {-9.9, 221.5}},
         }) {
        cockpit.aircraft.efis737 = c.classic;
        cockpit.settings.arc45 = c.arc45;
        cockpit.handover.zarTapeShift = c.tapesShifted ? 4 : 0;
        const Frame frame = shown(c.mode);
        const double scale = c.classic ? cockpit.handover.ehsiScale : 1;
        const std::string title = join(c.mode, c.classic ? " classic" : "", c.arc45 ? " arc45" : "",
                                       c.tapesShifted ? " shifted" : "");
        EXPECT_TRUE(frame.text("090").at(c.readout)) << title;
        EXPECT_TRUE(
            frame.line(c.readout + Point{-4, -2} * scale, c.readout + Point{26, -2} * scale))
            << title;
    }
}

TEST_F(NdTest, UnalignedReferenceLeavesOnlyTheBareCompass) {
    cockpit.systems.irsNotAligned[0] = true;
    for (const char* mode : {"MA", "MC", "AA", "VC"}) {
        const Frame frame = shown(mode);
        EXPECT_TRUE(frame.text("MAP").in(Hue::Amber)) << mode;
        EXPECT_FALSE(frame.lines().in(Hue::Magenta)) << mode;
        EXPECT_FALSE(frame.text("VOR 1")) << mode;
    }
}

// The mechanical compass card is drawn in any mode, the approach arc among them.
TEST_F(NdTest, TheRoseFlagsAFailedGlideslopeInAnyApproachModeButTheBareApproachRose) {
    nav.zarStateA = true;
    for (const bool aligned : {true, false}) {
        cockpit.systems.irsNotAligned[0] = !aligned;
        for (const std::string mode : {"AA", "AC", "VC"}) {
            efis.ndModeName = mode;
            const Frame rose = draw([&] { crtNDRose(scene, memory, kCentre); });
            const bool flagged = mode == "AA" || (mode == "AC" && aligned);
            EXPECT_EQ(rose.text("G").in(Hue::Amber).count() > 0, flagged) << mode << aligned;
        }
    }
}

TEST_F(NdTest, RadioBlocksNameTheStationAndFlagWhatIsWrong) {
    efis.vorAdfSel1 = NeedleSource::Vor;
    efis.vorAdfSel2 = NeedleSource::Adf;
    nav.nav1Freq = 0x1030;
    nav.nav1Flags = nav_flag::kIls;
    nav.dme1Dist = 0x352E3231;

    const Frame map = shown("MA");
    for (const char* text : {"ILS 1", "110.30", "DME", "12.5"}) {
        EXPECT_TRUE(map.text(text).in(Hue::Green));
    }
    EXPECT_TRUE(map.text("ADF 2"));
    nav.nav1Freq = 0;
    EXPECT_TRUE(shown("MA").text("010.00"));
    nav.nav1Freq = 0x1030;

    constexpr std::string_view kDisagree = "EFIS MODE/NAV FREQ DISAGREE";
    for (const char* mode : {"VA", "VC"}) EXPECT_TRUE(shown(mode).text(kDisagree).in(Hue::Amber));
    for (const char* mode : {"AA", "AC"}) EXPECT_FALSE(shown(mode).text(kDisagree));

    // The station block takes two NULs from the captain's text, the lower block only one.
    nav.dme1Dist = '5' | '.' << 8;
    const Frame vor = shown("VA");
    EXPECT_TRUE(vor.text("5."));
    EXPECT_FALSE(shown("MA").text("5."));
    EXPECT_TRUE(shown("MA").text("---").in(Hue::Green));

    setSysVar("bkr_dme1", 1);
    EXPECT_TRUE(shown("MA").text("---").in(Hue::Amber));
    nav.nav1Freq = 0x1300;
    EXPECT_TRUE(shown("MA").text("DME1").in(Hue::Amber));
}

TEST(VorDeviation, IsTakenTheShortWayRoundToAndFromTheStation) {
    EXPECT_DOUBLE_EQ(vorDeviation(358, 2), -4);
    EXPECT_DOUBLE_EQ(vorDeviation(90, 272), 2);
    EXPECT_DOUBLE_EQ(vorDeviation(170, 0), 10);
    EXPECT_DOUBLE_EQ(vorDeviation(0, 100), -10);
}

// A bearing reads as its figures give it, 000 to 360; only figures beyond the compass are folded.
TEST_F(NdTest, BearingLabelsFoldOnlyFiguresBeyondTheCompass) {
    const struct {
        double bearing, magVar;
        const char* text;
    } cases[] = {{0, -0.3, "000"}, {359.8, 0.5, "360"}, {359.6, 0, "360"},
                 {0, -2, "358"},   {359, 3, "002"},     {359.5, 1, "001"}};
    for (const auto& [bearing, magVar, text] : cases) {
        flight.magVar = magVar;
        const Frame frame = draw([&] { drawBearingLine(scene, {0, 100}, bearing); });
        EXPECT_TRUE(frame.text(text).at({0, 50})) << bearing << " " << magVar;
    }
}

TEST_F(NdTest, DeviationBarSettlesOnTheSideOfTheCourse) {
    nav.nav1Flags = nav_flag::kStation;
    nav.nav1RadialSmoothed = 4;  // outbound on course 000, right of it
    EXPECT_TRUE(shown("VA", 80).line({-27, -19}, {-27, 19}).in(Hue::Magenta));
    EXPECT_TRUE(shown("VC", 80).line({-28, 52}, {-28, 148}).in(Hue::Magenta));

    // The mechanical bar shows a VOR's deviation too; only without a signal it rests at its stop.
    cockpit.aircraft.steamGauges = true;
    EXPECT_TRUE(shown("VC", 80).line({-24, 50}, {-24, 150}));
    nav.nav1Flags = 0;
    EXPECT_TRUE(shown("VC", 80).line({60, 50}, {60, 150}));
}

// The mechanical rose paints its aircraft in whatever width the instrument before it left.
TEST_F(NdTest, DialRoseDrawsItsAircraftInTheWidthInForceAndItsMarksAtTwo) {
    cockpit.aircraft.steamGauges = true;
    const Frame frame = draw([&] {
        paint.Mygllinewidth(5);
        paint.glLine({-300, -300}, {300, -300});
        crtNDRose(scene, memory, kCentre);
    });
    const double inForce = frame.line({-300, -300}, {300, -300}).first().ink.lineWidth;
    EXPECT_EQ(frame.lines().at(kCentre + Point{0, 36}).first().ink.lineWidth, inForce);
    EXPECT_LT(frame.lines().at(kCentre + Point{0, 159}).first().ink.lineWidth, inForce);
}

TEST_F(NdTest, NamedArcModesChooseTheirPointerButLeaveTheSettingAlone) {
    nav.nav1Flags = nav_flag::kStation;
    nav.nav1RadialSmoothed = 180;  // north of the station, which the pointer points back to
    const auto bearingPointer = [&](std::string_view mode) {
        return shown(mode).lines().in(Hue::Green).inside({-12, -260, 24, 520});
    };
    efis.vorAdfSel1 = efis.vorAdfSel2 = NeedleSource::Off;
    cockpit.settings.rmiModeMap = false;
    EXPECT_FALSE(bearingPointer("VA"));
    EXPECT_TRUE(bearingPointer("MA"));
    EXPECT_FALSE(cockpit.settings.rmiModeMap);

    efis.ndFormat = NdFormat::Expanded;
    EXPECT_FALSE(bearingPointer(""));
    cockpit.settings.rmiModeMap = true;
    shown("VA");
    EXPECT_TRUE(bearingPointer(""));
}

// The red "TRAFFIC" of the self-test waits until the test has run for more than 3 s, and there is
// none while no test runs.
TEST_F(NdTest, TheSelfTestShowsRedTrafficOnlyOnceItHasRunForMoreThanThreeSeconds) {
    EXPECT_FALSE(shown("MA").text("TRAFFIC"));

    cockpit.alerts.tcasTestTime.set(clock.now());
    clock.advance(3);
    const Frame early = shown("MA");
    EXPECT_TRUE(early.text("TEST"));
    EXPECT_FALSE(early.text("TRAFFIC"));

    clock.advance(0.1);
    EXPECT_TRUE(shown("MA").text("TRAFFIC").at(kCentre + Point{97, 56}).in(Hue::Red));

    cockpit.alerts.tcasTestTime.clear();
    EXPECT_FALSE(shown("MA").text("TRAFFIC"));
}

TEST_F(NdTest, GlideslopePointerFreezesNearTheGroundUnderTheAutopilot) {
    const auto pointerAt = [&](double y) {
        return shown("AA", 80).lines().at({141, y}).in(Hue::Magenta);
    };
    nav.nav1GsDeviation = 1;
    nav.nav1Deviation = 55 << 8;
    flight.radioAlt = 300;
    EXPECT_TRUE(pointerAt(25));

    flight.radioAlt = 200;
    nav.nav1Deviation = 200 << 8;
    cockpit.autopilot.simOut3 = 1;
    EXPECT_TRUE(pointerAt(25));
    cockpit.autopilot.simOut3 = 0;
    EXPECT_TRUE(pointerAt(65));
}

// With both pilots' roses drawn each frame, the first officer's last, the captain's pointer eases
// towards his own receiver's needle and near the ground holds his own needle word.
TEST_F(NdTest, EachPilotsRoseKeepsItsOwnGlideslopePointer) {
    efis.ndModeName = "AC";
    nav.nav1GsDeviation = nav.nav1LocFlags = 1;
    nav.nav1Deviation = 55 << 8;  // 20 units below the centre
    nav.nav1Ident = 200 << 8;     // the second receiver's word: 20 above
    const auto captainsPointerAt = [&](double y) {
        bool seen = false;
        for (int frame = 0; frame < 80; ++frame) {
            for (const bool captain : {true, false}) {
                cockpit.display.captainSide = captain;
                const Frame rose = draw([&] { crtNDRose(scene, memory, kCentre); });
                const Marks pointer = rose.lines().at(kCentre + Point{140, y}).in(Hue::Magenta);
                if (captain) seen = pointer.count() > 0;
            }
        }
        return seen;
    };
    flight.radioAlt = 300;
    EXPECT_TRUE(captainsPointerAt(-20));
    flight.radioAlt = 200;
    cockpit.autopilot.simOut3 = 1;
    nav.nav1Deviation = 0;
    EXPECT_TRUE(captainsPointerAt(-20));
}

TEST_F(NdTest, PredictionsFollowClimbAndTurn) {
    flight.vs = 1000;
    flight.altitude = cockpit.autopilot.apAltitude - 5000;
    flight.tas = 240;
    flight.groundSpeed = 120;
    EXPECT_TRUE(shown("MC").lines().at({0, 168}).in(Hue::Green));
    EXPECT_TRUE(shown("MA").lines().at({0, 63}).in(Hue::Green));

    efis.ndRange = 5;
    flight.bank = -30;  // 2.6 degrees a second: 79 degrees round a circle of 73 units in 30 s
    EXPECT_TRUE(shown("MA").lines().at({-59, 72}, 1.5).in(Hue::White));
}

TEST_F(NdTest, CentredAircraftIsDrawnAlikeHeadingOrTrackUp) {
    for (const bool headingUp : {false, true}) {
        cockpit.settings.ndMapHDG = headingUp;
        EXPECT_EQ(shown("MC").line({0, 100}, {-6, 85}).count(), 3) << headingUp;
    }
}

TEST_F(NdTest, CentredCardTakesTheWidthThatTheLeftPointerLeaves) {
    const auto widths = [&] {
        const Frame frame = shown("MC");
        const Marks pointer = frame.lines().in(Hue::Green);
        const Marks tick = frame.lines().at(kCentre + Point{0, 133}).in(Colour::grey(0.8));
        return std::pair{pointer.first().ink.lineWidth, tick.first().ink.lineWidth};
    };
    efis.vorAdfSel1 = NeedleSource::Vor;
    efis.vorAdfSel2 = NeedleSource::Adf;
    nav.ilsVar = kAdfNoSignal;
    nav.nav1Flags = nav_flag::kStation;
    nav.nav1RadialSmoothed = 45;
    const auto [pointer, tick] = widths();
    EXPECT_EQ(tick, pointer);

    // The altitude arc, when there is one, sets the width back.
    flight.vs = 1000;
    flight.tas = 240;
    cockpit.autopilot.apAltitude = flight.altitude + 5000;
    EXPECT_LT(widths().second, pointer);
}

// A receiver on a localiser shows no bearing pointer, but its green and width are set all the same.
TEST_F(NdTest, SilentVorPointerStillSetsItsWidthAndColour) {
    const auto tickWidth = [&](std::string_view mode) {
        const Frame frame = shown(mode);
        return frame.lines()
            .at(kCentre + Point{0, 133})
            .in(Colour::grey(0.8))
            .first()
            .ink.lineWidth;
    };
    efis.vorAdfSel1 = NeedleSource::Vor;
    efis.vorAdfSel2 = NeedleSource::Vor;
    nav.nav1Flags = nav_flag::kStation;
    nav.nav1RadialSmoothed = 45;
    nav.nav2BearingCalc = 120;
    nav.nav2Flags = nav_flag::kStation;
    const double afterDoublePointer = tickWidth("MC");
    nav.nav2Flags = nav_flag::kIls;
    EXPECT_EQ(tickWidth("MC"), afterDoublePointer);
}

TEST_F(NdTest, CentredMapLeavesWidthOneAlsoWhileTheReferenceAligns) {
    const auto widthAfter = [&](const std::function<void()>& drawing) {
        return draw([&] {
                   drawing();
                   paint.glLine({-300, -300}, {300, -300});
               })
            .line({-300, -300}, {300, -300})
            .first()
            .ink.lineWidth;
    };
    cockpit.systems.irsNotAligned[0] = true;
    efis.ndModeName = "MC";
    EXPECT_EQ(widthAfter([&] { crtNDMapArc(scene, memory, {}); }),
              widthAfter([&] { paint.Mygllinewidth(1); }));
}

TEST_F(NdTest, HeadingLineTimesOutWhileLnavSteers) {
    const auto line = [&] { return shown("MA").line({0, 0}, {12.5, 0}).in(Hue::Magenta); };
    cockpit.autopilot.lnavActive = true;
    cockpit.autopilot.hdgBugVar = 90;
    EXPECT_TRUE(line());
    clock.advance(10.5);
    EXPECT_FALSE(line());
}

TEST_F(NdTest, RouteEndsAtTheArc) {
    cockpit.autopilot.hdgBugVar = 180;
    layOutRoute([&] {
        paint.glMagenta();
        paint.rawLineWidth(5);
        paint.glLine({}, compassPoint(60 * 252 / 40, 30));
    });
    const Frame frame = render([&] { drawNd(); });
    EXPECT_EQ(frame.hueAt(compassPoint(200, 30)), Hue::Magenta);
    EXPECT_EQ(frame.hueAt(compassPoint(280, 30)), Hue::Black);
}

// Once the customer's panel program has run, the map is clipped as far to the right of the aircraft
// as to its left.
TEST_F(NdTest, TheMapKeepsItsRightHalfWhileThePanelProgramRuns) {
    cockpit.autopilot.hdgBugVar = 180;
    layOutRoute([&] {
        paint.glMagenta();
        paint.rawLineWidth(5);
        for (const double side : {-1, 1}) paint.glLine({}, compassPoint(250, side * 40));
    });
    for (const int version : {0, kCustomerPanelVersion}) {
        cockpit.program.programVersion = version;
        const Frame frame = render([&] { drawNd(); });
        for (const double side : {-1, 1}) {
            EXPECT_EQ(frame.hueAt(compassPoint(190, side * 40)), Hue::Magenta) << version << side;
            EXPECT_EQ(frame.hueAt(compassPoint(60, side * 40)), Hue::Magenta) << version << side;
        }
    }
}

TEST_F(NdTest, VerticalPathShowsLargeErrorsInFigures) {
    cockpit.autopilot.cduExtrasFlags = 0x100;
    cockpit.autopilot.cduPath = 10050;
    const Frame first = shown("MA");
    EXPECT_TRUE(first.text("500").at({157, 75}));
    // Drawn directly, the scale shows from the first frame on.
    EXPECT_TRUE(first.line({150, 80}, {150, 0}).in(Hue::White));
    cockpit.autopilot.cduPath = 20030;
    const Frame frame = shown("MA", 60);
    EXPECT_TRUE(frame.lines().at({151, 10}).in(Hue::Magenta));
    EXPECT_FALSE(frame.text("300"));
}

// The sweep is timed on the clock of the day, which starts again at midnight: the mask jumps once.
TEST_F(NdTest, RadarTestSweepJumpsOnceAtMidnight) {
    constexpr Point kInRed{141, 51};  // 150 units out, 20 degrees above the centre line
    const auto hueTwoSecondsOn = [&](double start) {
        cockpit.display.requestPending = false;
        shown("MA");
        cockpit.display.requestPending = true;
        clock.set(start);
        shown("MA");
        clock.advance(2);
        return render([&] { drawNd(); }).hueAt(kInRed);
    };
    EXPECT_EQ(hueTwoSecondsOn(kSecondsPerDay / 2), Hue::Red);
    // 86398 s apart on the day's clock: the mask stands where it would 22 s into a test.
    EXPECT_EQ(hueTwoSecondsOn(kSecondsPerDay - 1), Hue::Black);
}

// Only the one bearing that marks a needle without a signal hides it, and 0.
TEST_F(NdTest, ArcHidesAnAdfPointerOnlyAtTheMarkOfNoSignal) {
    efis.vorAdfSel1 = efis.vorAdfSel2 = NeedleSource::Adf;
    const struct {
        double needle;
        bool shown;
    } cases[] = {{141.64465, false}, {141.64461, false}, {0, false},
                 {141.644, true},    {141.64471, true},  {141.6455, true}};
    for (const auto& [needle, pointed] : cases) {
        nav.adfNeedle = nav.ilsVar = needle;
        const Frame frame = shown("MA");
        EXPECT_EQ(frame.lines().in(Hue::Cyan).count() > 0, pointed) << needle;
    }
}

// The rose and the centred map know the two parked angles by their first four places; a station
// that truly stands a thousandth of a degree away still has its pointer.
TEST_F(NdTest, RoseAndCentredMapHideAnAdfPointerOnlyAtTheMarksOfNoSignal) {
    efis.vorAdfSel1 = efis.vorAdfSel2 = NeedleSource::Adf;
    const struct {
        double needle;
        bool shown;
    } cases[] = {{141.64469347, false}, {141.64461, false}, {90.00219732, false}, {90.0021, false},
                 {141.644, true},       {141.6455, true},   {141.6447, true},     {90.0015, true},
                 {90.0029, true},       {30, true}};
    for (const char* mode : {"VC", "MC"}) {
        for (const auto& [needle, pointed] : cases) {
            nav.adfNeedle = nav.ilsVar = needle;
            const Frame frame = shown(mode);
            EXPECT_EQ(frame.lines().in(Hue::Cyan).count() > 0, pointed) << mode << " " << needle;
        }
    }
}

// Before the simulator's first answer neither needle has a bearing, and the right one points
// ahead as the left one does.
TEST_F(NdTest, UntilTheFirstReadBothAdfPointersStandAlike) {
    const auto pointers = [&](const char* mode, NeedleSource left, NeedleSource right) {
        efis.vorAdfSel1 = left;
        efis.vorAdfSel2 = right;
        return shown(mode).lines().in(Hue::Cyan).count();
    };
    for (const char* mode : {"VC", "MC"}) {
        EXPECT_GT(pointers(mode, NeedleSource::Adf, NeedleSource::Off), 0) << mode;
        EXPECT_GT(pointers(mode, NeedleSource::Off, NeedleSource::Adf), 0) << mode;
    }
}

TEST_F(NdTest, PlanStepsByKeyUnlessTheCduNamesTheCentre) {
    for (const char* name : {"ALPHA", "BRAVO", "CHARLIE"}) {
        scene.navData.plan.planLegs.append(waypoint(name, {47, 8}));
    }
    const auto stepAfterFrame = [&](int step) {
        cockpit.map.routeListState = step;
        shown("PC");
        return cockpit.map.routeListState;
    };
    EXPECT_EQ(stepAfterFrame(3), 3);
    EXPECT_EQ(stepAfterFrame(7), 3);
    cockpit.autopilot.cduPresent = 1;
    EXPECT_EQ(stepAfterFrame(3), 1);
    cockpit.map.simPathPart1 = "BRAVO";
    EXPECT_EQ(stepAfterFrame(1), 2);
    cockpit.map.simPathPart1 = "RW09";
    EXPECT_EQ(stepAfterFrame(1), 3);
}

TEST_F(NdTest, CentredPlanLeavesWidthTwoAlsoWithoutAnAircraft) {
    cockpit.map.simPathPart1 = "RW27";  // with an empty plan: no waypoint, so no aircraft
    paint.compile(List::Route, [&] { paint.Mygllinewidth(5); });
    const Frame frame = draw([&] {
        crtNDPlanCtr(scene, {});
        paint.glLine({-300, -300}, {300, -300});
    });
    ASSERT_EQ(cockpit.map.routeListState, 0);
    EXPECT_EQ(frame.line({-300, -300}, {300, -300}).first().ink.lineWidth,
              frame.lines().in(Hue::Green).first().ink.lineWidth);
}

TEST_F(NdTest, ExpandedPlanTicksTakeTheWidthThatTheNorthLetterLeaves) {
    const auto widths = [&] {
        const Frame frame = shown("P");
        const Marks arc = frame.lines().at(compassPoint(252, 0)).in(Hue::White);
        const Marks tick = frame.lines().at(compassPoint(252, 0)).in(Colour::grey(0.8));
        return std::pair{arc.first().ink.lineWidth, tick.first().ink.lineWidth};
    };
    const auto [arc, tick] = widths();
    EXPECT_EQ(tick, arc);

    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 1.5;
    Relist(paint, cockpit);
    EXPECT_EQ(widths().second, 1.5);
}

TEST_F(NdTest, SideViewScalesToTheFlightAndColoursTheGroundByClearance) {
    flight.simOut2 = flight.altitude = flight.radioAlt = 3000;
    cockpit.autopilot.apAltitude = 10000;
    EXPECT_EQ(profileTop(cockpit, {}), 18000);
    flight.radioAlt = 2999;
    EXPECT_EQ(profileTop(cockpit, {}), 6000);

    scene.navData.terrain.terrainProfile[51] = 2500;
    scene.navData.terrain.terrainProfile[71] = 3500;
    efis.terrainShown = true;
    const Frame frame = shown("MC");
    EXPECT_TRUE(frame.lines().at({9, -9}).in(Hue::Amber));
    EXPECT_TRUE(frame.lines().at({47.4, -9}).in(Hue::Red));
    EXPECT_FALSE(shown("VA").lines().in(Hue::Red));

    // The dimmer covers the whole display, the side view too, and nothing beyond it.
    cockpit.display.dimmers.captainNd = 50;
    EXPECT_TRUE(shown("MC").filled(kCentre + Point{-175, -170}, kCentre + Point{175, 195}));
}

// The rose is drawn over the layer of texts; the display's dimmer darkens both once, as on the map,
// also where the classic style draws the rose smaller.
TEST_F(NdTest, EveryModeDimsTheWholeDisplayOnce) {
    cockpit.display.dimmers.captainNd = 50;
    const Point corner = kCentre + Point{-175, -170};
    const Point opposite = kCentre + Point{175, 195};
    for (const bool classic : {false, true}) {
        cockpit.aircraft.efis737 = classic;
        cockpit.handover.ehsiScale = classic ? 0.78 : 1;
        for (const char* mode : {"MA", "VC", "AC"}) {
            const Frame frame = shown(mode);
            const Marks shades = frame.polygons().where(
                "translucent", [](const Mark& mark) { return mark.ink.colour.alpha < 1; });
            EXPECT_EQ(shades.count(), 1) << mode << (classic ? " classic" : "");
            EXPECT_TRUE(frame.filled(corner, opposite).in(Hue::Black)) << mode;
        }
    }
}

TEST_F(NdTest, RosePointsToTheFmsCourseOnItsCardWhileMapsAreTrackUp) {
    cockpit.settings.ndMapHDG = false;
    flight.magHeading = flight.trueHeading = flight.mapHeading = 90;
    cockpit.autopilot.fmsCourse = 90;
    // The deviation bar, 14.3 units along the pointer (see below).
    EXPECT_TRUE(shown("VC").line({0, 71.3}, {0, 157.3}).in(Hue::Magenta));
}

// The FMS pointer's list leaves its head's move in force, 14.3 units along the pointer, and the
// bar of the cross-track error is drawn in that frame: in the rose and in the customer's map alike.
TEST_F(NdTest, TheCduDeviationBarStandsWhereItsPointerLeavesTheFrame) {
    flight.magHeading = flight.trueHeading = flight.mapHeading = 0;
    cockpit.autopilot.fmsCourse = 90;
    cockpit.autopilot.fmsCrossTrack = 10;
    for (const bool customer : {false, true}) {
        SCOPED_TRACE(customer);
        cockpit.settings.customerLayout = customer;
        const Frame frame = shown(customer ? "MC" : "VC");
        EXPECT_TRUE(
            frame.line(kCentre + Point{-28.7, -20}, kCentre + Point{57.3, -20}).in(Hue::Magenta));
        EXPECT_TRUE(frame.text("FMS").centredOn(kCentre + Point{84.3, 0}));
    }
}

// The card is drawn after the CDU's pointers, in the raw width they leave.
TEST_F(NdTest, RoseCardTakesTheWidthThatTheCduPointersLeave) {
    const auto tickWidth = [&] {
        const Frame frame = shown("VC");
        return frame.lines()
            .at(kCentre + Point{0, 133})
            .in(Colour::grey(0.8))
            .first()
            .ink.lineWidth;
    };
    cockpit.settings.drawLineWidth = 1.2;
    const double ownWidth = tickWidth();
    cockpit.autopilot.fmsCourse = 90;
    EXPECT_EQ(tickWidth(), 2);
    EXPECT_NE(ownWidth, 2);
}

// A blank from the CDU names no centre, not the last unnamed point of the curve.
TEST_F(NdTest, ABlankCentreIdentNamesNoneOfTheUnnamedPointsOfThePlan) {
    for (const char* name : {"ALPHA", "", "BRAVO"}) {
        scene.navData.plan.planLegs.append(waypoint(name, {47, 8}));
    }
    cockpit.autopilot.cduPresent = 1;
    cockpit.map.simPathPart1 = "        ";
    cockpit.map.routeListState = 1;
    shown("PC");
    EXPECT_EQ(cockpit.map.routeListState, 1);

    // Without the program no centre is named, and the view stays on the leg that a key stepped to.
    cockpit.autopilot.cduPresent = 0;
    cockpit.map.simPathPart1 = "";
    cockpit.map.routeListState = 3;
    shown("PC");
    EXPECT_EQ(cockpit.map.routeListState, 3);
}

/// With the layers that are read from files.
struct NdWithFiles : NdTest {
    NdWithFiles() {
        cockpit.settings.benchmarkOff = true;
        cockpit.display.brightnessExt.requested = false;
        cockpit.link.netDir = "net\\";
        flight.simOut2 = 4000;
    }

    void publishRouteTo(const PlanLeg& leg) {
        files.put("net\\zar.pln", standin::planFile({&leg, 1}));
    }

    Frame loaded(std::string_view mode) {
        efis.ndModeName = mode;
        return draw([&] {
            LoadNavaids(scene);
            drawNd();
        });
    }

    /// NAV1 on the station "ABC" at `station`, on `course`.
    void tuneNav1(standin::Position station, double course) {
        nav.nav1Flags = nav_flag::kStation;
        nav.nav1Course = course;
        nav.nav1NavaidId = "ABC";
        standin::FlightState tuned;
        tuned.radios.nav1.station = standin::Station{.ident = "ABC", .position = station};
        standin::publishFlight(tuned, sim.area);
        link.fsReadData();
    }

    static constexpr GeoPoint kPeak{47.05, 8.05};
};

// While the CDU names no centre, a step key steps on from where the plan view's drawer left the
// step, not from the last of the modified route's unnamed points.
TEST_F(NdWithFiles, WithACduThatNamesNoCentreTheStepKeyStepsOnFromTheFirstWaypoint) {
    cockpit.autopilot.cduPresent = 1;
    publishRouteTo(waypoint("ALPHA", {47.25, 8}));
    files.put("net\\tmp.pln", standin::planFile(std::vector<PlanLeg>{
                                  waypoint("ALPHA", {47.25, 8}), waypoint("", {47.3, 8}),
                                  waypoint("BRAVO", {47.5, 8.5}), waypoint("", {47.6, 8.6}),
                                  waypoint("CHARLIE", {47.75, 9})}));
    cockpit.map.simPathPart1 = "        ";
    loaded("PC");
    ASSERT_EQ(scene.navData.plan.viewedLegs().count(), 7);  // the aircraft first, an unread last
    loaded("PC");
    EXPECT_EQ(cockpit.map.routeListState, 1);

    cockpit.map.routeListState += 1;
    LoadPlan(scene);
    EXPECT_EQ(routeProjection(scene).reference, (GeoPoint{47.25, 8}));
}

// The aircraft stands where the route has its position, at the route's scale, in both forms of the
// plan view: here south-west of the waypoint at the centre.
TEST_F(NdWithFiles, PlanViewAircraftStandsWhereTheRouteHasItsPosition) {
    cockpit.autopilot.cduPresent = 1;
    publishRouteTo(waypoint("BRAVO", {47.1, 8.15}));
    files.put("net\\tmp.pln",
              standin::planFile(std::vector<PlanLeg>{
                  waypoint("ALPHA", {flight.latitude, flight.longitude}),
                  waypoint("BRAVO", {47.1, 8.15}), waypoint("CHARLIE", {47.2, 8.3})}));
    cockpit.map.simPathPart1 = "BRAVO   ";
    for (const auto& [mode, centre] : {std::pair{"PC", Point{0, 100}}, {"P", Point{0, 70}}}) {
        loaded(mode);
        LoadPlan(scene);
        const Frame frame = loaded(mode);
        ASSERT_TRUE(frame.text("BRAVO").at(centre)) << mode;
        // The nose and both wing tips of the symbol, scaled by 0.6 round a point 8 below the nose.
        const Point aircraft = frame.text("ALPHA").first().start();
        for (const Point corner : {Point{0, 14.1}, Point{-15, -4.8}, Point{15, -4.8}}) {
            EXPECT_TRUE(frame.lines().in(Hue::White).at(aircraft + corner)) << mode;
        }
    }
}

TEST_F(NdWithFiles, NamesTheActiveWaypointAndTheLayersThatAreOn) {
    publishRouteTo({.ident = "ALPHA", .position = {47.25, 8}, .legMark = 1, .legEta = 4530});
    files.put("qvwx.dat",
              standin::weatherFile(
                  {.wxrRef = {47, 8}, .wxrCode = 250, .raster = std::string(3 * 256 * 256, 0)}));
    dropPlainWithOnePeak(*this);
    cockpit.autopilot.cduPresent = 1;
    efis.efisSwitchBits = efis_switch::kVorStations;
    efis.wxrOn = efis.terrainShown = true;
    LoadWeatherPicture(navData.weather, {cockpit, files, log});

    const Frame frame = loaded("MA");
    EXPECT_TRUE(frame.text("ALPHA").at({89, 270}).in(Hue::Magenta));
    for (const char* text : {"1235.0", "Z", "15.0", "NM", "STA", "WXR+TURB", "+30", "TERR"}) {
        EXPECT_TRUE(frame.text(text));
    }
    // The side view's scale ends at 6000 ft, 72 units above its sea level.
    EXPECT_TRUE(frame.lines().at({9, -9 + 72 * 3617.84 / 6000}).in(Hue::Amber));
}

// A remote mode names the tilt it was sent; the picture keeps its own code, which says that it
// carries no tilt.
TEST_F(NdWithFiles, ARemoteRadarModeShowsItsTiltAndLeavesThePictureItsOwnCode) {
    files.put("qvwx.dat",
              standin::weatherFile(
                  {.wxrRef = {47, 8}, .wxrCode = 95, .raster = std::string(3 * 256 * 256, 0)}));
    efis.wxrOn = true;
    LoadWeatherPicture(navData.weather, {cockpit, files, log});
    cockpit.map.wxrRemoteMode = 6;
    cockpit.map.wxrRemoteTilt = -3;

    const Frame remote = loaded("MA");
    EXPECT_TRUE(remote.text("-3").at(kCentre + Point{-150, -79}));
    EXPECT_FALSE(remote.textContaining("WX"));

    cockpit.map.wxrRemoteMode = 0;
    const Frame own = loaded("MA");
    EXPECT_TRUE(own.text("WXR").at(kCentre + Point{-150, -70}));
    EXPECT_TRUE(own.text("+1").at(kCentre + Point{-150, -79}));
    EXPECT_EQ(navData.weather.picture.wxrCode, 95);
}

// A tilt sent with a remote mode stands until a picture carries one of its own; a sector picture
// carries none.
TEST_F(NdWithFiles, ARemoteTiltStandsUntilAPictureCarriesATiltOfItsOwn) {
    struct Case {
        double wxrCode;
        const char* tiltAfterwards;
    };
    efis.wxrOn = true;
    for (const auto& [wxrCode, tiltAfterwards] : {Case{10005, "-3"}, Case{125, "+5"}}) {
        navData.weather = {};
        WeatherPicture picture{.wxrRef = {47, 8}, .wxrCode = wxrCode};
        picture.raster = std::string(3 * picture.width() * picture.height(), 0);
        files.put("qvwx.dat", standin::weatherFile(picture));
        LoadWeatherPicture(navData.weather, {cockpit, files, log});
        cockpit.map.wxrRemoteMode = 1;
        cockpit.map.wxrRemoteTilt = -3;
        EXPECT_TRUE(loaded("MA").text("-3").at(kCentre + Point{-150, -79})) << wxrCode;

        cockpit.map.wxrRemoteMode = 0;
        const Frame own = loaded("MA");
        EXPECT_TRUE(own.text(tiltAfterwards).at(kCentre + Point{-150, -79})) << wxrCode;
        EXPECT_EQ(navData.weather.picture.wxrCode, wxrCode);
    }
}

// "TERR" shares its line with the radar's mode, and gives way only to something written there.
TEST_F(NdWithFiles, TheTerrainLabelGivesWayOnlyToAWeatherTextOnItsLine) {
    struct Case {
        std::string_view customer;
        int remoteMode;
        double terrainX;
    };
    dropPlainWithOnePeak(*this);
    efis.terrainShown = efis.wxrOn = true;  // no picture: "NO WXR" unless the customer hides it
    const Case cases[]{{"", 0, -110}, {kCustomerNoIrsNoWxr, 0, -150}, {"", 1, -110}, {"", 6, -150}};
    for (const auto& [customer, remoteMode, terrainX] : cases) {
        cockpit.aircraft.customer = customer;
        cockpit.map.wxrRemoteMode = remoteMode;
        EXPECT_TRUE(loaded("MA").text("TERR").at(kCentre + Point{terrainX, -69}))
            << customer << remoteMode;
    }
}

TEST_F(NdWithFiles, GroundLiesUnderTheRouteHoweverTheMapIsTurned) {
    publishRouteTo({.ident = "PEAK", .position = kPeak, .legMark = 1});
    dropPlainWithOnePeak(*this);
    efis.ndRange = 10;
    flight.magVar = -15;
    flight.mapHeading = 70;
    flight.trueHeading = 55;
    flight.magHeading = 45;

    for (const char* mode : {"MA", "MC"}) {
        for (const bool headingUp : {false, true}) {
            cockpit.settings.ndMapHDG = headingUp;
            flight.longitude -= 0.01;  // away from where the route was compiled
            const Frame frame = loaded(mode);
            ASSERT_TRUE(frame.text("PEAK"));
            const Point waypoint = frame.text("PEAK").first().start();
            EXPECT_TRUE(frame.dots().in(Colour{0.7, 0, 0}).at(waypoint, 1)) << mode << headingUp;
        }
    }
}

TEST_F(NdWithFiles, ExpandedMapDrawsTheCourseAndTheRadialThroughATunedVor) {
    constexpr Point kStation{0, 94.5};  // 15 NM north
    tuneNav1({47.25, 8}, 90);
    efis.vorAdfSel1 = NeedleSource::Vor;
    efis.efisSwitchBits = efis_switch::kVorStations;

    Frame map = loaded("MA");
    EXPECT_TRUE(map.text("ABC").at(kStation).in(Hue::Green));
    EXPECT_TRUE(map.lines().at(kStation).in(Hue::Green));
    EXPECT_FALSE(map.line({0, 0}, kStation));

    efis.efisSwitchBits |= efis_switch::kBearingLines;
    map = loaded("MA");
    EXPECT_TRUE(map.line({0, 0}, kStation));
    EXPECT_TRUE(map.text("180").at(kStation * 0.5));

    // Without the course, the radial is still green, over the weather radar's mask too.
    efis.vorAdfSel1 = NeedleSource::Adf;
    efis.wxrOn = true;
    map = loaded("MA");
    EXPECT_FALSE(map.lines().dashed().at(kStation));
    EXPECT_TRUE(map.line({0, 0}, kStation).in(Hue::Green));
    EXPECT_TRUE(map.text("180").at(kStation * 0.5).in(Hue::Green));
}

// Until the map is laid out again, the aircraft is placed among the lists as they were laid out:
// east as measured along the reference's latitude, and the short way round.
TEST_F(NdWithFiles, AWaypointUnderTheAircraftIsUnderItsSymbolBeforeTheMapIsLaidOutAgain) {
    struct Case {
        GeoPoint laidOutAt, flownTo;
    };
    cockpit.autopilot.lnavActive = true;  // no selected-heading line through the symbol
    efis.ndRange = 5;
    for (const auto& [laidOutAt, flownTo] : {Case{{80, 8}, {80.1, 8.5}},  // 8 NM, far north
                                             Case{{10, 179.96}, {10.05, -179.96}}}) {
        publishRouteTo({.ident = "ALPHA", .position = flownTo, .legMark = 1});
        flight.latitude = laidOutAt.lat;
        flight.longitude = laidOutAt.lon;
        cockpit.map.invalidateLists();
        loaded("MA");
        flight.latitude = flownTo.lat;
        flight.longitude = flownTo.lon;

        const Frame map = loaded("MA");
        ASSERT_EQ(cockpit.map.mapRefLat, laidOutAt.lat);
        const Marks star = map.lines().in(Hue::Magenta).inside({-20, -20, 40, 40});
        ASSERT_TRUE(star);
        EXPECT_NEAR(star.box().centre().x, 0, 0.3) << flownTo.lon;
        EXPECT_NEAR(star.box().centre().y, 0, 0.3) << flownTo.lon;
    }
}

// A key that asks for a new map during the fade-in: the route and navaids built for the old one
// stay off the map until they are built again, and what is placed each frame stays where it lies.
TEST_F(NdWithFiles, ListsWaitingToBeBuiltAgainStayOffTheMap) {
    tuneNav1({47.25, 8}, 90);
    efis.vorAdfSel1 = NeedleSource::Vor;
    efis.efisSwitchBits = efis_switch::kVorStations | efis_switch::kNdbStations;
    navData.navaidList = NavaidDatabase(standin::navaidRecord("NDB", "NDB", {47.25, 8.1}, 300));
    publishRouteTo({.ident = "ALPHA", .position = {47.25, 8}, .legMark = 1});
    for (const std::string_view mode : {"MA", "MC"}) {
        const bool expanded = mode == "MA";  // its aircraft at the origin
        cockpit.display.brightnessExt.requested = false;
        flight.latitude = 47;
        efis.ndRange = 40;
        cockpit.map.invalidateLists();
        const Frame before = loaded(mode);
        ASSERT_TRUE(before.text("ALPHA").visible()) << mode;
        ASSERT_TRUE(before.text("NDB").visible()) << mode;

        cockpit.display.brightnessExt.requested = true;
        flight.latitude = 47.05;  // 12 NM short of the station and ALPHA
        efis.ndRange = 20;
        cockpit.map.invalidateLists();
        const Frame waiting = loaded(mode);
        EXPECT_FALSE(waiting.text("ALPHA").visible()) << mode;
        EXPECT_FALSE(waiting.text("NDB").visible()) << mode;
        if (expanded) {
            EXPECT_TRUE(waiting.text("ABC").at({0, 151.2}));
        }

        cockpit.display.brightnessExt.requested = false;
        const Frame builtAgain = loaded(mode);
        EXPECT_TRUE(builtAgain.text("ALPHA").visible()) << mode;
        if (expanded) {
            EXPECT_TRUE(builtAgain.text("ALPHA").at({0, 151.2}));
        }
    }
}

// The other side, centred, leaves its own radius behind; this side places its aircraft at its own.
TEST_F(NdWithFiles, TheAircraftIsPlacedAtTheRadiusOfItsOwnModeWhateverTheOtherSideLeft) {
    cockpit.autopilot.lnavActive = true;  // no selected-heading line through the symbol
    efis.ndRange = 5;
    publishRouteTo({.ident = "ALPHA", .position = {47.05, 8}, .legMark = 1});
    loaded("MA");
    flight.latitude = 47.05;  // 3 NM on, short of a new layout
    cockpit.map.mapRadius = kCentredMapRadius;

    const Marks star = shown("MA").lines().in(Hue::Magenta).inside({-20, -20, 40, 40});
    ASSERT_TRUE(star);
    EXPECT_NEAR(star.box().centre().y, 0, 0.3);
    EXPECT_NE(cockpit.map.mapRefLat, flight.latitude);
}

// The line starts at the aircraft, not where the map was last laid out, and its label is a course.
TEST_F(NdWithFiles, CentredMapRunsTheCourseLineFromTheAircraftLabelledWithinTheCompass) {
    tuneNav1({47.25, 8.01}, 87);
    efis.efisSwitchBits = efis_switch::kVorStations | efis_switch::kBearingLines;
    flight.magVar = -3;  // the station lies 2 degrees east of true north
    loaded("MC");
    flight.latitude = 47.05;  // 3 NM on, short of a new layout

    const Frame map = loaded("MC");
    EXPECT_NE(cockpit.map.mapRefLat, flight.latitude);
    const Marks ahead = map.lines().at(kCentre).in(Hue::Green);
    ASSERT_TRUE(ahead);
    const Point end = ahead.first().points[1];
    EXPECT_NEAR(end.x - kCentre.x, 20 * 136 / 40.0, 0.5);  // half the range, due east
    EXPECT_NEAR(end.y, kCentre.y, 0.5);
    EXPECT_TRUE(map.text("359").at((kCentre + end) * 0.5));
}

// The station's label comes first and leaves its width to the course; without a label the course
// takes that of the bearing line, or that of the courses of both receivers when none follows them.
TEST_F(NdWithFiles, SecondStationOfAStandAloneCockpitTakesTheWidthThatItsLabelLeaves) {
    constexpr Point kStation{0, -94.5};  // 15 NM south
    nav.nav1Flags = nav.nav2Flags = nav_flag::kStation;
    nav.nav2Course = 90;
    standin::FlightState tuned;
    tuned.radios.nav2.station = standin::Station{.ident = "XYZ", .position = {46.75, 8}};
    standin::publishFlight(tuned, sim.area);
    link.fsReadData();
    cockpit.link.standAloneMode = true;
    efis.vorAdfSel2 = NeedleSource::Vor;

    const double bearingLines = pixelsOfWidth(1);
    const double labelLeaves = draw([&] {
                                   glMapText(scene, "  XYZ", {}, MapSymbol::Vor, 10);
                                   paint.glLine({-300, -300}, {300, -300});
                               })
                                   .line({-300, -300}, {300, -300})
                                   .first()
                                   .ink.lineWidth;
    ASSERT_NE(labelLeaves, bearingLines);
    const struct {
        NeedleSource first;
        int switches;
        const char* ident;
        double width;
    } cases[] = {
        {NeedleSource::Adf, efis_switch::kBearingLines, "XYZ", labelLeaves},
        {NeedleSource::Vor, 0, "XYZ", labelLeaves},
        {NeedleSource::Adf, efis_switch::kBearingLines, "", bearingLines},
        {NeedleSource::Vor, efis_switch::kBearingLines, "", bearingLines},
        {NeedleSource::Vor, 0, "", pixelsOfWidth(2)},
    };
    for (const auto& [first, switches, ident, width] : cases) {
        efis.vorAdfSel1 = first;
        efis.efisSwitchBits = efis_switch::kVorStations | switches;
        nav.nav2NavaidId = ident;
        const Frame map = loaded("MA");
        const Marks course = map.lines().dashed().at(kStation).in(Hue::Green);
        ASSERT_TRUE(course);
        // The courses through the stations of both receivers come first, when they are drawn.
        const double drawn = std::prev(course.end())->ink.lineWidth;
        EXPECT_EQ(drawn, width) << static_cast<int>(first) << " " << switches << " " << ident;
        if (switches != 0) {
            EXPECT_EQ(map.line({0, 0}, kStation).first().ink.lineWidth, bearingLines);
        }
    }
}

TEST(AlignmentText, CountsMinutesThenSeconds) {
    EXPECT_EQ(alignmentText(61), " 1+ MN");
    EXPECT_EQ(alignmentText(60), " 60 S");
    EXPECT_EQ(alignmentText(4), " 0 S");
    EXPECT_EQ(alignmentText(1.9), " ALIGNED");
}

}  // namespace
}  // namespace zar
