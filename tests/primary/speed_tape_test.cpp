#include "tests/primary/primary_stage.h"
#include "zar/primary/classic_speed_scale.h"
#include "zar/primary/rolling_digits.h"
#include "zar/primary/speed_scale.h"

namespace zar {
namespace {

using Texts = std::vector<std::string>;

struct SpeedTapeTest : PrimaryStage {
    SpeedTapeTest() {
        aircraft.is737 = true;
        aircraft.flapCount = 5;
        aircraft.flapTable = {{{},
                               {0, 0, 200, 210, 205, 340},
                               {5, 1, 170, 210, 190, 250},
                               {10, 2, 160, 190, 190, 250},
                               {15, 5, 150, 190, 170, 240},
                               {20, 10, 140, 170, 165, 210}}};
    }

    Frame tape(int frames = 1) {
        return after(frames, [&] { crtZARSpeedTape(scene, memory.speedTape, {}); });
    }

    AircraftType& aircraft = cockpit.aircraft;
};

TEST_F(SpeedTapeTest, HigherDrumsRollDuringTheLastKnot) {
    const auto digits = [](double ias) {
        std::string all;
        for (const DrumFigure& figure : speedFigures(ias)) all += figure.text;
        return all;
    };
    EXPECT_EQ(digits(119.4), "890211");
    EXPECT_EQ(digits(99.5), "8900910");
    EXPECT_EQ(digits(0), "1010");

    flight.ias = 119.4;
    const Frame frame = tape();
    EXPECT_TRUE(frame.text("2").at({13, 4.2}));
    EXPECT_TRUE(frame.text("1").at({13, -16.2}));
    EXPECT_TRUE(frame.text("140").at({11, 35.2}));
    EXPECT_TRUE(frame.line({43, 21.2}, {50, 21.2}));

    flight.ias = 850;
    const Frame implausible = tape();
    EXPECT_EQ(flight.ias, 0);
    EXPECT_TRUE(implausible.text("5").at({13, -6}));
    EXPECT_FALSE(implausible.texts().at({2, -6}));
}

TEST_F(SpeedTapeTest, WithoutALinkOnlyTheFlagShows) {
    cockpit.link.connected = false;
    EXPECT_EQ(tape().texts().strings(), (Texts{"S", "P", "D"}));
}

TEST_F(SpeedTapeTest, TheBugGlidesToTheSelectedMachAndTheTrendPointsAhead) {
    flight.ias = 280;
    flight.mach = 0.7;
    autopilot.simOut5 = autothrottle_flag::kMachHold;
    autopilot.simOut7 = 0.78;
    const Frame steady = tape(50);
    EXPECT_TRUE(steady.lines().in(Hue::Magenta).at({43, 64}));
    EXPECT_TRUE(steady.text(".780").in(Hue::Magenta));
    EXPECT_TRUE(steady.text(".700").in(Hue::White));

    flight.speedTrend = kNoSpeedTrend;
    const Frame accelerating = after(300, [&] {
        flight.ias += 0.04;
        crtZARSpeedTape(scene, memory.speedTape, {});
    });
    EXPECT_TRUE(accelerating.line({43, 0}, {43, 10}).in(Hue::Green));
}

TEST_F(SpeedTapeTest, SlowTicksStandOnWholeTensFromTheLowestSpeedOn) {
    flight.ias = 60;
    for (const int lowest : {45, 43}) {
        settings.minIAS = lowest;
        const Frame frame = tape();
        const Marks ticks = frame.lines().inside({42, -200, 10, 400});
        EXPECT_TRUE(ticks.at({43, -20}).at({50, -20})) << lowest;
        EXPECT_FALSE(ticks.at({43, -40}, 3)) << lowest;
        EXPECT_FALSE(ticks.at({43, -24}, 1)) << lowest;
        EXPECT_FALSE(frame.text("40")) << lowest;
        EXPECT_TRUE(frame.text("60")) << lowest;
    }

    // Nothing is marked below 0 kt, however low the lowest speed is set.
    flight.ias = 20;
    settings.minIAS = -20;
    const Marks low = tape().lines().inside({42, -200, 10, 400});
    EXPECT_TRUE(low.at({43, -40}).at({50, -40}));
    EXPECT_FALSE(low.at({43, -60}, 1));
    EXPECT_FALSE(low.at({43, -80}, 1));
}

TEST_F(SpeedTapeTest, AnOpenTrendGateShowsTheArrowsFootEvenWithoutAChangeOfSpeed) {
    // The first sample spans the time since midnight, so a steady speed leaves a trace of a rise.
    flight.speedTrend = 0.5;
    const Frame steady = tape(5);
    EXPECT_TRUE(steady.line({41, 0}, {43, 4}).in(Hue::Green));

    // With nothing at all to show, the arrow is only its flat foot at the pointer's tip.
    SpeedTapeMemory fresh;
    memory.speedTape = fresh;
    flight.ias = 0;
    const Frame parked = tape(5);
    EXPECT_TRUE(parked.line({43, 0}, {45, 0}).in(Hue::Green));
}

TEST_F(SpeedTapeTest, TheSelectedSpeedsPlateTakesTheMarkersWidthEvenWithoutASelection) {
    settings.customerLayout2 = true;
    const auto plateWidth = [&](double selected) {
        autopilot.simOut6 = selected;
        return tape().line({-164, 140}, {-115, 140}).first().ink.lineWidth;
    };
    EXPECT_DOUBLE_EQ(plateWidth(0), plateWidth(250));
}

TEST_F(SpeedTapeTest, TheBracketsOpenAndCloseOnlyWhileASpeedIsSelected) {
    const auto reach = [&](int frames) {  // of each bracket beyond the marker, 0 for none
        const Marks brackets = tape(frames).lines().in(Hue::Magenta).inside({53, -200, 2, 400});
        return brackets.count() > 0 ? brackets.box().height / 2 - 5 : 0;
    };
    cockpit.handover.speedBracketMode = true;
    autopilot.simOut6 = 0;
    EXPECT_EQ(reach(150), 0);
    autopilot.simOut6 = 250;
    EXPECT_EQ(reach(1), 0);
    EXPECT_NEAR(reach(50), 1.75 * 6, 0.01);  // 3 a second from the frame after the change
    cockpit.handover.speedBracketMode = false;
    EXPECT_NEAR(reach(26), 1.75 * 3, 0.01);
}

TEST_F(SpeedTapeTest, TakeoffSpeedsAreAskedForAndMarkedUntilAfterLiftoff) {
    flight.apFlagBit = true;
    flight.ias = flight.radioAlt = 0;
    EXPECT_TRUE(tape().text("NO").in(Hue::Amber));
    EXPECT_TRUE(aircraft.typeReloadPending);

    autopilot.v1Speed = 140;
    autopilot.vrSpeed = 142;
    EXPECT_EQ(tape().texts().in(Hue::Green).strings(), (Texts{"VR", "142"}));
    flight.ias = 130;
    flight.apFlagBit = false;
    EXPECT_TRUE(tape(240).text("V1").at({53, 17}));
    EXPECT_TRUE(tape().text("R").at({53, 21}));

    autopilot.vrefSpeed = 138;
    EXPECT_EQ(tape(20).texts().in(Hue::Green).strings(), Texts{"REF"});
    flight.ias = 208;
    cockpit.cdu.cduLandingFlaps = "30";
    cockpit.cdu.cduVref = -138;
    EXPECT_TRUE(tape().text("30/138").at({55, -115}));
}

TEST_F(SpeedTapeTest, LimitsFollowStallSpeedAltitudeAndMach) {
    aircraft.stallSpeed = 110;
    cockpit.handover.loadFactor625 = kOneG;
    flight.altitude = 5000;
    EXPECT_DOUBLE_EQ(lowSpeeds(cockpit, 0).stallWarning, 112);
    EXPECT_DOUBLE_EQ(lowSpeeds(cockpit, 0).minimumManoeuvre, 121.7);
    EXPECT_EQ(maximumSpeed(cockpit, 340), 500);
    settings.spdNoGForce = true;
    cockpit.handover.loadFactor625 = 400;
    EXPECT_DOUBLE_EQ(lowSpeeds(cockpit, 0).minimumManoeuvre, 1.07 * 110 * 0.8 + 4);
    settings.spdNoGForce = false;
    cockpit.handover.loadFactor625 = kOneG;

    flight.ias = 300;
    flight.mach = 0.78;
    EXPECT_NEAR(tape().polygons().in(Hue::Red).box().bottom, 2 * 15.4 - 2, 0.2);
    link.fsRequest();
    EXPECT_EQ(sim.area.get<std::int32_t>(0x5930), 315000);

    flight.ias = 660;
    flight.mach = 0;
    const double poleTop = tape().polygons().in(Hue::Red).box().top() - 3;
    EXPECT_LE(poleTop, tapeHeight(700, 660));
    EXPECT_GT(poleTop, tapeHeight(694, 660));
}

TEST_F(SpeedTapeTest, TheStallWarningSurvivesAPauseButNotALanding) {
    const auto warning = [&] {
        tape();
        return sentByte(0x5573);
    };
    aircraft.stallSpeed = 110;
    cockpit.handover.loadFactor625 = kOneG;
    cockpit.link.messageFileVersion = 0x100;
    flight.ias = 95;
    EXPECT_EQ(warning(), 1);
    cockpit.link.simState = sim_state::kPaused;
    EXPECT_EQ(warning(), 0);
    cockpit.link.simState = 0;
    EXPECT_EQ(warning(), 1);
    flight.apFlagBit = true;
    EXPECT_EQ(warning(), 0);
}

TEST_F(SpeedTapeTest, TheFlapsAreReportedToTheCockpit) {
    cockpit.link.systemsPresent = autopilot.mcpFlagBit = true;
    sim.area.set<std::uint8_t>(0x57C6, 99);
    tape(2);
    EXPECT_EQ(sentByte(0x57C6), 0);
    EXPECT_EQ(sentByte(0x57C7), 1);
    EXPECT_EQ(sentByte(0x5406), 222);

    sim.area.set<std::uint8_t>(0x57C7, 99);
    sim.area.set<std::uint8_t>(0x56D5, 99);
    tape();
    EXPECT_EQ(sentByte(0x57C7), 99);
    EXPECT_EQ(sentByte(0x56D5), 1);

    for (const auto& [word, byte] :
         {std::pair{1000, 7}, {2048, 25}, {6144, 25}, {6600, 31}, {8192, 41}}) {
        EXPECT_EQ(flapGroupByte(aircraft, word), byte) << word;
    }
}

TEST_F(SpeedTapeTest, FlapMarksFollowTheFamilysSchedule) {
    const auto marks = [&](double landingSpeed = 0) {
        const FlapSchedule schedule = flapSchedule(cockpit, 4, landingSpeed);
        return std::vector{schedule.first, schedule.second, schedule.third};
    };
    using Expected = std::vector<FlapMark>;
    EXPECT_EQ(marks(), (Expected{{"UP", 210}, {"1", 190}, {"5", 170}}));

    aircraft.is737 = false;
    aircraft.is747 = true;
    aircraft.flpKts2 = 5;
    EXPECT_EQ(marks(), (Expected{{"2", 195}, {"5", 175}, {}}));
    EXPECT_EQ(marks(176), (Expected{{"2", 195}, {}, {}}));

    settings.newFlapSpeed = true;
    aircraft.vref40 = 130;
    cockpit.systems.simOut1 = 6144;
    cockpit.cdu.cduWeightNoFuel = 120000;
    flight.ias = 180;
    EXPECT_TRUE(tape(2).text("5").at({52, -43}).in(Hue::Green));
    EXPECT_EQ(marks(), (Expected{{"UP", 205}, {"1", 185}, {"5", 160}}));

    // An up detent beyond the lever, out of order in the table, has not been reached.
    settings.newFlapSpeed = aircraft.is747 = false;
    aircraft.is737 = true;
    aircraft.flpKts2 = 0;
    aircraft.flapTable[2] = {25, 0, 170, 230, 190, 250};
    cockpit.handover.flapLeverPos = 15;
    EXPECT_EQ(marks().front(), (FlapMark{"UP", 210}));
}

TEST_F(SpeedTapeTest, EveryFlapMarkIsDrawnAtWidthTwoWhateverItsLabelLeaves) {
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 0.5;
    cockpit.cdu.cduWeightNoFuel = 120000;
    const double two = pixelsOfWidth(2);

    // Flaps up: "UP" at 210 kt and the detent's unlabelled extension speed, 205 kt.
    const Frame frame = tape(2);
    ASSERT_TRUE(frame.text("UP").at({52, -83}));
    for (const double knots : {210, 205}) {
        const double height = 2 * (knots - flight.ias);
        const Mark mark = frame.line({44, height}, {51, height}).in(Hue::Green).first();
        EXPECT_DOUBLE_EQ(mark.ink.lineWidth, two) << knots;
    }
}

TEST(ClassicSpeedScale, HasThreeSections) {
    Settings settings;
    settings.minIAS = 90;
    EXPECT_EQ(calc737spd(50, settings), 0);
    EXPECT_EQ(calc737spd(70, settings), 5);
    EXPECT_EQ(calc767spd(80), 25);
    EXPECT_NEAR(calc767spd(200), 180, 0.01);
    EXPECT_NEAR(calc767spd(400), 301.14, 0.01);
}

}  // namespace
}  // namespace zar
