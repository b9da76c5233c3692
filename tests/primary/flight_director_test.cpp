#include "tests/primary/primary_stage.h"
#include "zar/base/geodesy.h"
#include "zar/navdata/tuned_stations.h"
#include "zar/primary/flight_director_cues.h"

namespace zar {
namespace {

struct FlightDirectorTest : PrimaryStage {
    void steer(const GuidanceTargets& targets, int calls = 1) {
        for (int call = 0; call < calls; ++call) {
            clock.advance(0.3);
            steerTo(targets, cockpit, memory.flightDirector, clock.now());
        }
    }

    /// The antenna stands on the equator, and the approach leads east.
    GuidanceTargets approach(double milesOut, double milesRight, double heading, double height) {
        flight.latitude = -milesRight / 60;
        flight.longitude = -milesOut / 60;
        flight.magHeading = flight.trueHeading = heading;
        flight.rawRadioAlt = height;
        GuidanceTargets targets{.heading = heading, .altitude = 3000};
        capture.Approach(cockpit, {.course = 450, .glideSlope = 357}, targets, clock.now());
        return targets;
    }

    ApproachCapture& capture = memory.flightDirector.capture;
};

TEST_F(FlightDirectorTest, TheBankIsRolledInADegreeAtATime) {
    autopilot.fdOn = true;
    steer({.heading = 4}, 5);
    EXPECT_EQ(autopilot.fdBarRoll, 5);
    steer({.heading = 4}, 20);
    EXPECT_EQ(autopilot.fdBarRoll, 12);
    steer({.heading = 330}, 40);
    EXPECT_EQ(autopilot.fdBarRoll, -20);
    settings.fdCross = false;
    steer({.heading = 330}, 10);
    EXPECT_EQ(autopilot.fdBarRoll, -settings.refBankClean);
}

// A step waits for more than its interval: at exactly the interval, every other call steps.
TEST_F(FlightDirectorTest, TheBankStepsOnlyOnceMoreThanItsIntervalHasPassed) {
    autopilot.fdOn = true;
    for (const double interval : {0.1, 0.25}) {
        clock.set(1000);
        settings.fdCross = interval == 0.1;
        memory.flightDirector = {};
        for (int call = 0; call < 10; ++call) {
            clock.advance(interval);
            steerTo({.heading = 10}, cockpit, memory.flightDirector, clock.now());
        }
        EXPECT_EQ(autopilot.fdBarRoll, 5) << interval;
    }
}

TEST_F(FlightDirectorTest, PitchCapturesTheAltitudeOrFliesTheTakeoff) {
    steer({.altitude = 10250});
    EXPECT_NEAR(autopilot.fdBarPitch, 2.5 / 4.8, 1e-9);
    steer({.vs = -1000, .altitude = 5000});
    EXPECT_NEAR(autopilot.fdBarPitch, -8 * 0.768 / 4.8, 1e-9);

    autopilot.togaActive = true;
    flight.radioAlt = flight.rawIas = 0;
    steer({});
    EXPECT_EQ(autopilot.fdBarPitch, -10);
    flight.rawIas = 60;
    cockpit.engines.engineOut = true;
    steer({});
    EXPECT_EQ(autopilot.fdBarPitch, 12);
}

TEST_F(FlightDirectorTest, TheIlsIsCapturedAndFlownToTheRunway) {
    EXPECT_EQ(glideSlopeAngle(3.5), 3.5);
    EXPECT_EQ(glideSlopeAngle(360), 3);
    flight.ias = 140;
    cockpit.nav.nav1GsDeviation = 1;
    cockpit.nav.nav1Deviation = 200 << 8;
    capture.request();

    EXPECT_EQ(approach(10, 3, 60, 3000).heading, 60);
    EXPECT_EQ(capture.approachState(), ApproachState::Armed);
    EXPECT_NEAR(approach(8, 0.3, 60, 2000).heading, 75, 2);
    EXPECT_EQ(capture.approachState(), ApproachState::LocaliserCaptured);
    EXPECT_FALSE(autopilot.glideslopeCaptured);

    cockpit.nav.nav1Deviation = 0;
    const GuidanceTargets onPath = approach(3, 0, 90, 954);
    EXPECT_NEAR(onPath.vs, -740, 2);
    EXPECT_EQ(onPath.altitude, 0);
    EXPECT_EQ(approach(3, 0, 90, 600).altitude, 1000);
    EXPECT_EQ(approach(0.5, 0, 90, 35).vs, -20);
    EXPECT_EQ(capture.approachState(), ApproachState::Final);
    approach(0.4, 0, 90, 19);
    EXPECT_EQ(capture.approachState(), ApproachState::Inactive);
    EXPECT_FALSE(autopilot.glideslopeCaptured);
}

// The first commands on the glide path are divided by 3 for 3 s, then by 2 until 6 s have passed,
// counted in frames.
TEST_F(FlightDirectorTest, TheGlidePathIsJoinedGentlyForSixSeconds) {
    clock.set(1000.1);
    flight.ias = 140;
    cockpit.nav.nav1GsDeviation = 1;
    capture.request();
    const auto vsAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) clock.advance(0.04);
        return approach(6, 0, 90, 2000).vs;
    };
    const double first = vsAfter(0);
    ASSERT_TRUE(autopilot.glideslopeCaptured);
    const double third = vsAfter(75);
    const double sixth = vsAfter(75);
    const double settled = vsAfter(1);
    EXPECT_NEAR(first, settled / 3, 1e-9);
    EXPECT_NEAR(third, settled / 2, 1e-9);
    EXPECT_NEAR(sixth, settled, 1e-9);
}

TEST_F(FlightDirectorTest, ARadialIsJoinedOnlyOnceItIsNear) {
    cockpit.nav.nav1Course = 90;
    cockpit.nav.nav1ToFrom = ToFrom::To;
    flight.groundSpeed = 180;
    flight.magHeading = flight.trueHeading = 45;
    const auto headingAt = [&](double milesRight) {
        flight.latitude = -milesRight / 60;
        flight.longitude = -20.0 / 60;
        cockpit.nav.nav1RadialSmoothed = RhumbCourse({flight.latitude, flight.longitude}, {});
        GuidanceTargets targets{.heading = 45};
        capture.Nav1Lock(cockpit, {}, targets, clock.now());
        return targets.heading;
    };
    EXPECT_EQ(headingAt(3), 45);
    EXPECT_NEAR(headingAt(0.5), 63, 2);
}

// The director steers by the magnetic track, so the ND's choice of north leaves its headings alone.
TEST_F(FlightDirectorTest, TheCapturesSteerTheSameWhicheverNorthTheMapTakes) {
    cockpit.nav.nav1Course = 90;
    cockpit.nav.nav1ToFrom = ToFrom::To;
    flight.groundSpeed = 180;
    const auto steered = [&](bool trueNorth, bool radial) {
        capture = ApproachCapture{};
        cockpit.display.keyToggleVar = trueNorth;
        flight.latitude = -0.3 / 60;
        flight.longitude = -8.0 / 60;
        flight.rawRadioAlt = 2000;
        fly(60, 50, 10);
        cockpit.nav.nav1RadialSmoothed = RhumbCourse({flight.latitude, flight.longitude}, {});
        GuidanceTargets targets{.heading = 60, .altitude = 3000};
        if (radial) {
            capture.Nav1Lock(cockpit, {}, targets, clock.now());
        } else {
            capture.request();
            capture.Approach(cockpit, {.course = 90, .glideSlope = 3}, targets, clock.now());
        }
        return targets.heading;
    };
    for (const bool radial : {true, false}) {
        const double magnetic = steered(false, radial);
        EXPECT_NE(magnetic, 60) << radial;
        EXPECT_NEAR(steered(true, radial), magnetic, 1e-9) << radial;
    }
}

TEST_F(FlightDirectorTest, TheClassicBarsStayCentredUnderTheAutopilot) {
    settings.apElan = autopilot.fdOn = true;
    autopilot.simOut3 = 1;
    autopilot.hdgBugCopy = 90;
    autopilot.fdTargetVs = -6000;
    AnnunciatedModes modes;
    const auto bars = [&] {
        return after(150, [&] { crtFD(scene, memory.flightDirector, modes); })
            .lines()
            .in(Hue::Magenta);
    };
    EXPECT_EQ(bars().at({-60, -2.4}).count(), bars().count());
    modes.roll.text = "HDG SEL";
    EXPECT_TRUE(bars().at({1, 60}));
    modes.fdNoModes = true;
    EXPECT_FALSE(bars());
}

// The bars end at width 1, but the symbol's outline comes after them and leaves its own width 2.
TEST_F(FlightDirectorTest, TheClassicCrossDirectorLeavesTheWidthOfTheSymbolsOutline) {
    settings.fdCross = autopilot.fdOn = true;
    const Frame frame = after(1, [&] {
        crtFD(scene, memory.flightDirector, {});
        paint.glLine({300, 300}, {310, 300});
    });
    ASSERT_TRUE(frame.lines().in(Hue::Magenta));
    EXPECT_EQ(frame.line({300, 300}, {310, 300}).first().ink.lineWidth, pixelsOfWidth(2));
}

// A smoothed command that is not a number would stay so; it is taken afresh from the command.
TEST_F(FlightDirectorTest, TheCuesRecoverFromACommandThatWasNotANumber) {
    settings.apElan2 = autopilot.fdOn = true;
    const AnnunciatedModes idle{.fdNoModes = true};
    const auto follow = [&] { after(1, [&] { crtFD(scene, memory.flightDirector, idle); }); };
    follow();
    autopilot.fdValue1 = std::nan("");
    autopilot.fdBarPitch = 3;
    autopilot.fdBarRoll = 2;
    follow();
    EXPECT_EQ(autopilot.fdValue1, 3);
    EXPECT_EQ(autopilot.fdValue2, 2);
}

TEST_F(FlightDirectorTest, TheClassicVBarHorizonKeepsAnAircraftSymbolWithTheDirectorOff) {
    settings.fdCross = autopilot.fdOn = false;
    const auto symbol = [&] {
        return after(1, [&] { crtFD(scene, memory.flightDirector, {}); }).lines().in(Hue::White);
    };
    EXPECT_TRUE(symbol().at({-60, -16}).at({-20, -16}));
    cockpit.aircraft.is747 = true;
    EXPECT_TRUE(symbol().at({-40, -16}).at({40, -16}));
}

}  // namespace
}  // namespace zar
