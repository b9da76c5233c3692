#include <functional>

#include "standin/airfield.h"
#include "standin/nav_files.h"
#include "tests/data/data_fixture.h"
#include "zar/base/version.h"
#include "zar/data/alert_list.h"
#include "zar/data/systems_feed.h"

namespace zar {
namespace {

void expectFlight(const SimFlightData& flight, const standin::FlightState& state) {
    EXPECT_NEAR(flight.latitude, state.position.latitude, 1e-4);
    EXPECT_NEAR(flight.longitude, state.position.longitude, 1e-4);
    EXPECT_NEAR(flight.altitude, state.altitude, 2);
    EXPECT_NEAR(flight.radioAlt, state.altitude - state.groundElevation, 4);
    EXPECT_NEAR(flight.magHeading, FixAngle(state.heading - state.eastVariation), 0.05);
    EXPECT_NEAR(flight.pitch, state.pitch, 0.05);
    EXPECT_NEAR(flight.bank, state.bank, 0.05);
    EXPECT_NEAR(flight.ias, state.ias, 1);
    EXPECT_NEAR(flight.tas, state.tas, 1);
    EXPECT_NEAR(flight.groundSpeed, state.groundSpeed, 1);
    EXPECT_NEAR(flight.vs, state.verticalSpeed, 5);
    EXPECT_NEAR(flight.slipBall, 127 * state.slip, 1.5);
    EXPECT_NEAR(flight.totalAirTemperature(), state.weather.totalTemperature, 1);
    EXPECT_EQ(flight.onGround(), state.onGround);
}

void expectEngine(const ShownEngine& shown, const standin::Engine& engine) {
    EXPECT_NEAR(shown.n1, engine.n1, 0.1);
    EXPECT_NEAR(shown.n2, engine.n2, 0.1);
    EXPECT_NEAR(shown.egt, engine.egt, 1);
    EXPECT_NEAR(shown.fuelFlow, engine.fuelFlow, 2);
    EXPECT_NEAR(shown.throttle, engine.lever, 1);
    EXPECT_NEAR(shown.oilPress / kRawFullScale * 55, engine.oilPressure, 0.1);
    EXPECT_NEAR(shown.vibration / kRawFullScale * 5, engine.vibration, 0.01);
}

void expectAircraft(const Cockpit& cockpit, const standin::FlightState& state) {
    const auto& [poundsPerGallon, left, right, centre, leftOuter, rightOuter] = state.fuel;
    EXPECT_NEAR(cockpit.engines.fuelQtyLeft, left.pounds, 5);
    EXPECT_NEAR(cockpit.engines.centreTankFuel(), centre.pounds, 5);
    EXPECT_NEAR(cockpit.aircraft.grossWeight, left.pounds + right.pounds + centre.pounds, 15);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, nearest(centre.gallons));
    EXPECT_NEAR(cockpit.systems.flapPosition(), kFullTravel * state.controls.flaps, 1);
    EXPECT_NEAR(cockpit.systems.gearPosition(), kFullTravel * state.controls.gear, 1);

    EXPECT_EQ(cockpit.autopilot.selectedAltitude(), state.autopilot.altitude);
    EXPECT_NEAR(cockpit.autopilot.selectedHeading(), state.autopilot.heading, 0.5);
    EXPECT_EQ(cockpit.autopilot.engaged(), state.autopilot.engaged);
    EXPECT_EQ(cockpit.nav.nav1Course, state.radios.nav1.course);
    EXPECT_EQ(cockpit.nav.nav2().hasSignal(), state.radios.nav2.station.has_value());

    EXPECT_EQ(cockpit.engines.engineCount(), state.engineCount);
    for (int n = 1; n <= state.engineCount; ++n) {
        expectEngine(cockpit.engines.shown(n), *elementAt(state.engines, n - 1));
    }
}

using DataCycleTest = DataFixture;

TEST_F(DataCycleTest, EveryPresetArrivesInEveryQuarterOfTheEarth) {
    const standin::Position places[] = {{47, 8}, {40.6, -73.8}, {-33.9, 151.2}, {-34.8, -58.5}};
    for (const std::string_view name : {"parked", "takeoff", "cruise", "approach"}) {
        for (const standin::Position place : places) {
            SCOPED_TRACE(testing::Message() << name << " at " << place.longitude);
            standin::FlightState state = *standin::preset(name);
            state.position = place;
            state.bank = place.latitude / 2;
            state.slip = sign(place.longitude) * 0.5;
            state.eastVariation = place.longitude / 10;
            state.engineCount = place.latitude > 0 ? 2 : 4;
            state.engines[2] = state.engines[3] = state.engines[0];
            state.engines[1].n1 += 1;
            state.engines[2].n2 += 2;
            state.engines[3].egt += 30;
            sim.load(state);
            run(15);

            expectFlight(cockpit.flight, state);
            expectAircraft(cockpit, state);
        }
    }
}

TEST_F(DataCycleTest, TheCentreTankIsKnownFromTheFirstAnswerAndCheckedEveryTenSeconds) {
    standin::FlightState state = standin::cruise();
    run(0.5);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, nearest(state.fuel.centre.gallons));

    state.fuel.centre.gallons += 100;
    sim.load(state);
    run(9);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, nearest(state.fuel.centre.gallons - 100));
    run(1.5);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, nearest(state.fuel.centre.gallons));
}

/// Past the link's first answers, a type without a centre tank is asked again only every ten
/// seconds, like any other.
TEST_F(DataCycleTest, ACentreTankThatAppearsLaterIsFoundWithinTenSeconds) {
    standin::FlightState state = standin::cruise();
    const double gallons = state.fuel.centre.gallons;
    state.fuel.centre.gallons = 0;
    sim.load(state);
    run(3);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, 0);

    state.fuel.centre.gallons = gallons;
    sim.load(state);
    run(1);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, 0);
    run(7);
    EXPECT_EQ(cockpit.engines.centreTankCapacity, nearest(gallons));
}

TEST_F(DataCycleTest, TheEngineCountIsTheLowFourBitsOfItsWord) {
    const std::pair<int, int> cases[] = {{0x0013, 3}, {0x0007, 2}, {0, 2}, {0x0104, 4}};
    for (const auto& [word, engines] : cases) {
        send(0x0AEC, word);
        EXPECT_EQ(cockpit.engines.engineConfig, engines) << word;
    }
    EXPECT_TRUE(cockpit.aircraft.is747);
}

/// The title arrives a page at a time, after the first load; the load must see it all the same.
TEST_F(DataCycleTest, TheTypeIsLoadedAgainForATitleThatArrivesAfterTheFirstLoad) {
    sim.area.setText(0x3D00, "Stand-in 747");
    run(6);
    EXPECT_EQ(cockpit.link.simAircraftTitle, "STAND-IN 747");
    EXPECT_TRUE(cockpit.aircraft.is747);
}

TEST_F(DataCycleTest, TheTrackAllowsForWindAndVariation) {
    standin::FlightState state = standin::cruise();
    standin::place(state, {}, 355);
    sim.load(state);
    run(1);
    EXPECT_NEAR(cockpit.flight.trueTrack(), 355, 0.1);
    EXPECT_NEAR(cockpit.flight.magneticTrack(), 355 - state.eastVariation, 0.1);
}

// The reference key changes what the ND draws from these values, not the values.
TEST_F(DataCycleTest, TheMagneticTrackIsTheSameWhicheverNorthTheMapTakes) {
    standin::FlightState state = standin::cruise();
    standin::place(state, {}, 355);
    sim.load(state);
    for (const bool trueNorth : {false, true}) {
        cockpit.display.keyToggleVar = trueNorth;
        run(1);
        EXPECT_NEAR(cockpit.flight.trueTrack(), 355, 0.1) << trueNorth;
        EXPECT_NEAR(cockpit.flight.trueHeading, 355 - state.eastVariation, 0.1) << trueNorth;
    }
}

// The ball's byte is signed, and the engine-out demonstration adds its bias, 106 units to 1.
TEST_F(DataCycleTest, TheBallIsSignedAndCarriesTheEngineOutBias) {
    standin::FlightState state = standin::cruise();
    state.slip = -0.5;
    sim.load(state);
    run(1);
    EXPECT_NEAR(cockpit.flight.slipBall, -63.5, 1);
    cockpit.flight.engineOutSlipBias = 0.5;
    run(1);
    EXPECT_NEAR(cockpit.flight.slipBall, -63.5 + 53, 1);
}

TEST_F(DataCycleTest, AloftOutsideNormalFlightTheMapKeepsTheTrackItHad) {
    const SimFlightData& flight = cockpit.flight;
    run(1);
    const double track = flight.mapHeading;
    // The wind drifts it from the heading.
    ASSERT_GT(std::abs(AngleDiff(track, flight.magHeading - flight.magVar)), 2);

    for (const int pausedWord : {1, 0}) {
        send(0x0264, pausedWord);
        EXPECT_NEAR(flight.mapHeading, track, 0.01) << pausedWord;
        EXPECT_NEAR(flight.trueHeading, FixAngle(track + flight.magVar), 0.01);
    }
}

TEST_F(DataCycleTest, ATrackIsTakenJustAfterConnectingWhateverTheState) {
    setWord(0x0264, 1);
    run(1);
    EXPECT_EQ(cockpit.link.simState, 2);
    EXPECT_NEAR(cockpit.flight.magneticTrack(), 90, 0.1);
}
TEST_F(DataCycleTest, GearFlapsAndWindshearFollowHeightSpeedAndChange) {
    const SimSystemsData& systems = cockpit.systems;
    AlertState& alerts = cockpit.alerts;
    run(1);
    EXPECT_FALSE(systems.gearShown || systems.flapsShown);  // Up, and high above the ground.

    standin::FlightState state = standin::parked();
    state.groundSpeed = 30;
    sim.load(state);
    run(2);
    EXPECT_TRUE(systems.gearShown && systems.flapsShown);
    state.groundSpeed = 0;
    sim.load(state);
    run(25);
    EXPECT_TRUE(systems.flapsShown);  // Still for a while after the roll.
    run(10);
    EXPECT_FALSE(systems.flapsShown);

    for (const auto& [flaps, retracting] : {std::pair{0.5, false}, std::pair{0.25, true}}) {
        state.controls.flaps = flaps;
        sim.load(state);
        run(0.5);
        EXPECT_TRUE(systems.flapsMoving && systems.flapsShown);
        EXPECT_EQ(systems.flapsRetracting, retracting);
        run(1.5);
        EXPECT_FALSE(systems.flapsMoving || systems.flapsRetracting);
    }

    state = standin::approach();
    sim.load(state);
    run(2);
    ASSERT_TRUE(within(cockpit.flight.radioAlt, 150, 2500));
    alerts.windshearShown = false;
    for (const auto& [gust, shear] : {std::pair{8, false}, std::pair{12, true}}) {
        state.weather.windSpeed += gust;
        sim.load(state);
        run(0.5);
        EXPECT_EQ(alerts.windshearShown, shear) << gust;
    }
}

TEST_F(DataCycleTest, AnAirspeedOfNothingIsADropoutAloftButTheAircraftAtRestOnTheGround) {
    for (standin::FlightState state : {standin::cruise(), standin::parked()}) {
        state.ias = 40;
        sim.load(state);
        run(5);
        state.ias = 0;
        sim.load(state);
        run(5);
        EXPECT_NEAR(cockpit.flight.ias, state.onGround ? 0 : 40, 0.5) << state.onGround;
        EXPECT_EQ(cockpit.flight.rawIas, 0);
    }
}

TEST_F(DataCycleTest, ComesBackByItselfWhenTheSimulatorDoes) {
    run(1);
    EXPECT_EQ(word(0x5400), kBuildNumber);

    sim.behaviour = standin::Behaviour::Gone;
    frame();
    EXPECT_FALSE(cockpit.link.connected);
    run(5);
    EXPECT_EQ(cockpit.flight.ias, 0);
    EXPECT_NEAR(cockpit.flight.altitude, 35000, 2);

    sim.behaviour = standin::Behaviour::Normal;
    sim.load(standin::approach());
    run(1);
    EXPECT_TRUE(cockpit.link.connected);
    expectFlight(cockpit.flight, standin::approach());
    expectAircraft(cockpit, standin::approach());
    EXPECT_FALSE(cockpit.alerts.windshearShown);
}

TEST_F(DataCycleTest, OnlyASimulatorAboveVersionNineHasTheExitTakeLeaveOfTheSiblings) {
    constexpr int kVersionWord = 0x3306;
    setWord(kVersionWord, 9000);
    run(0.5);
    EXPECT_FALSE(cockpit.link.simVersionFlag2);
    setWord(kVersionWord, 9001);
    run(0.5);
    EXPECT_TRUE(cockpit.link.simVersionFlag2);
}

TEST_F(DataCycleTest, AHangingSimulatorCostsAFrameTwoTimeOutsAtMost) {
    run(1);
    sim.behaviour = standin::Behaviour::Stalled;
    run(0.05);  // The first may still have the long time-out.
    for (int n = 0; n < 5; ++n) {
        const auto before = transport.timedOutMs();
        frame();
        EXPECT_LE(transport.timedOutMs() - before, 50 + 500);
        EXPECT_FALSE(cockpit.link.connected);
    }
}

TEST_F(DataCycleTest, SurvivesAnInterfaceAreaFullOfNoise) {
    cockpit.settings.customerLayout = true;
    files.put("sysvar.txt", "5600 8 FailureCode\n5608 8 APUn\n5610 4 contpanelsource\n");
    std::uint32_t noise = 1;
    for (int round = 0; round < 100; ++round) {
        for (int offset = 0; offset < 0x6000; offset += 2) {
            noise = noise * 1664525 + 1013904223;
            setWord(offset, round == 0 ? 0xFFFF : static_cast<int>(noise >> 16));
        }
        run(0.2);
        const SimFlightData& flight = cockpit.flight;
        ASSERT_TRUE(std::isfinite(flight.altitude + flight.mapHeading + flight.ias +
                                  flight.speedTrend + cockpit.systems.apuRpm +
                                  cockpit.engines.engDisp5));
    }
}

/// The engine displays ease the APU's readings too; the cycle goes on from where they left them.
TEST_F(DataCycleTest, TheCycleEasesTheApuOnFromWhereTheEngineDisplaysLeftIt) {
    files.put("sysvar.txt", "5608 8 APUn\n");
    run(1);
    sim.area.set<double>(0x5608, 100);
    run(0.5);
    double& rpm = cockpit.systems.apuRpm;
    ASSERT_GT(rpm, 0);
    ASSERT_LT(rpm, 100);

    easeApu(cockpit.systems, sysVars);  // as one engine display does
    const double shown = rpm;
    frame();
    EXPECT_DOUBLE_EQ(rpm, shown + (100 - shown) / 20);
}

/// The tape displays ease the oil too; the cycle goes on from where they left it.
TEST_F(DataCycleTest, TheCycleEasesTheOilOnFromWhereTheTapesLeftIt) {
    run(1);
    double& pressure = cockpit.engines.oilPressEng1;
    const double left = pressure - 3000;  // as the tapes may leave it
    pressure = left;
    frame();
    const double reported = link.fsOils()[0].pressure;
    EXPECT_DOUBLE_EQ(pressure, left + (reported - left) / 30);
}

TEST_F(DataCycleTest, ALongFailureCodeEndsTheShortOneBeforeIt) {
    files.put("sysvar.txt", "5600 4 FailureCode\n");
    sim.area.set<std::int32_t>(0x5600, 71);
    run(1);
    EXPECT_EQ(cockpit.systems.failureGroup, 71);

    // Too long for the short code: no short code stays in force, not even the last one.
    sim.area.set<std::int32_t>(0x5600, 2900011);
    run(1);
    EXPECT_EQ(cockpit.systems.failureCode, 2900011);
    EXPECT_EQ(cockpit.systems.failureGroup, 0);
}

TEST_F(DataCycleTest, TheDemoFliesOnlyUntilASimulatorHasAnswered) {
    cockpit.settings.benchmarkOff = true;
    sim.behaviour = standin::Behaviour::Gone;
    run(15);
    EXPECT_NEAR(cockpit.flight.bank, 20, 0.1);
    EXPECT_GT(cockpit.flight.longitude, 8.01);

    sim.behaviour = standin::Behaviour::Normal;
    run(1);
    sim.behaviour = standin::Behaviour::Gone;
    run(1);
    EXPECT_EQ(cockpit.flight.ias, 0);
}

TEST_F(DataCycleTest, TheAircraftsNameIsReadTwoSecondsAfterItChanged) {
    run(3);
    sim.area.setText(0x3D00, "Another 737");
    sim.area.setText(0x3C00, "C:\\Aircraft\\b737-800x\\b738.acf");
    setWord(0x32FC, word(0x32FC) + 1);
    run(1.5);
    EXPECT_EQ(cockpit.link.simAircraftTitle, "STAND-IN TWIN JET");
    run(15);
    EXPECT_EQ(cockpit.link.simAircraftTitle, "ANOTHER 737");
    EXPECT_NEAR(cockpit.engines.shown(1).egt, 0.86 * standin::cruise().engines[0].egt, 1);
}

/// From 10000 up the mode word carries engine 2's N1 reference, not a mode: the last mode stays.
TEST_F(DataCycleTest, AThrustModeWordFromTenThousandUpKeepsTheLastMode) {
    const SimEngineData& engines = cockpit.engines;
    const struct {
        int word;
        int mode;
        bool perEngine;
    } cases[] = {{9999, 9999, false}, {10000, 9, false}, {10500, 9, true}};
    for (const auto& [word, mode, perEngine] : cases) {
        cockpit.autopilot.lastThrustRefMode = 9;
        setWord(0x04EC, 921);
        send(0x04EE, word);
        EXPECT_EQ(cockpit.autopilot.thrustRefMode, mode) << word;
        EXPECT_EQ(engines.n1RefPerEngine, perEngine) << word;
    }
    EXPECT_DOUBLE_EQ(engines.n1RefEng1, 92.1);
    EXPECT_DOUBLE_EQ(engines.n1RefEng2, 50);
}

/// The simulator's N1 reference stands only while it names no thrust mode; the CDU's thrust
/// selection has no say in it.
TEST_F(DataCycleTest, TheSimulatorsN1ReferenceIsTakenWhileNoThrustModeIsSelected) {
    const struct {
        int modeWord;
        int cduSelection;
        double reference;
    } cases[] = {{0, 0, 92.1}, {0, 1, 92.1}, {1, 0, 98.2}, {1, 2, 98.2}, {0, 2, 92.1}};
    setWord(0x04EC, 921);
    for (const auto& [modeWord, cduSelection, reference] : cases) {
        cockpit.cdu.cduTakeoffDerate = cduSelection;
        send(0x04EE, modeWord);
        EXPECT_DOUBLE_EQ(cockpit.engines.n1RefTarget, reference) << modeWord << " " << cduSelection;
    }
}

TEST_F(DataCycleTest, TheModeControlPanelProgramTakesOverSelectionsAndModes) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    setWord(0x5402, 300);
    setWord(0x04E4, 120);
    setWord(0x04E6, -1500);
    setWord(0x0500, 10 * 0x187 + 1);
    setWord(0x0502, 0x310);
    run(1);
    EXPECT_EQ(autopilot.selectedAltitude(), 12000);
    EXPECT_EQ(autopilot.apVs, -1500);
    EXPECT_EQ(autopilot.fmaApMode, AutopilotStatus::Command);
    EXPECT_EQ(autopilot.fmaSpeedMode, SpeedMode::McpSpeed);
    EXPECT_EQ(autopilot.fmaArmedPitchMode, ArmedPitchMode::Flare);
    EXPECT_TRUE(autopilot.lnavActive && autopilot.glideslopeCaptured);
}

// The map reads the armed roll mode from the panel's word even while the annunciator takes its
// modes from the simulator.
TEST_F(DataCycleTest, TheArmedRollModeIsReadWithoutThePanelProgramToo) {
    setWord(0x0502, 0x310);
    run(1);
    ASSERT_FALSE(cockpit.settings.apElan);
    EXPECT_EQ(cockpit.autopilot.apModeNibble, ArmedRollMode::Lnav);
    send(0x0502, 0x300);
    EXPECT_EQ(cockpit.autopilot.apModeNibble, ArmedRollMode::None);
}

// A guidance word that carries a path deviation is no flight director command.
TEST_F(DataCycleTest, ThePanelsDirectorCommandsLeaveOutPathDeviations) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const struct {
        double vertical, lateral, pitch, roll;
    } cases[] = {{5, -10, 5, -10}, {100000 + 20, -10, 0, -10}, {5, 100000 - 30, 5, 0}};
    for (const auto& [vertical, lateral, pitch, roll] : cases) {
        sim.area.set(0x58B0, vertical);
        sim.area.set(0x58B8, lateral);
        run(0.5);
        EXPECT_EQ(autopilot.cockpitAp1, pitch) << vertical;
        EXPECT_EQ(autopilot.cockpitAp2, roll) << lateral;
    }
}

TEST_F(DataCycleTest, TheCustomerTelegramArrivesInTheCduWords) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    cockpit.settings.customerLayout = true;
    setWord(0x0522, 30000 + 1234);
    setWord(0x0526, 20000 - 250);
    setWord(0x0528, 1 + 100);
    const struct {
        int bearingWord, trackWord;
        double bearing, course;
    } cases[] = {{65536 - 449, 1 + 1350, -45, 315 + 180},
                 {1 + 100, 1 + 2000, 10, 190},
                 {1 + 100, 1 + 900, 10, 10},
                 // Turned after the wrap, so a course behind due south is no 0, which hides it.
                 {1 + 1800, 1 + 100, 180, 360}};
    for (const auto& [bearingWord, trackWord, bearing, course] : cases) {
        setWord(0x052A, bearingWord);
        send(0x0524, trackWord);
        EXPECT_DOUBLE_EQ(autopilot.telegramWpbrg, bearing);
        EXPECT_DOUBLE_EQ(autopilot.fmsCourse, course);
        const GeoPoint aircraft{cockpit.flight.latitude, cockpit.flight.longitude};
        const GeoPoint marked{cockpit.map.markedPointLat, cockpit.map.markedPointLon};
        EXPECT_NEAR(GreatCircle(aircraft, marked), 10, 0.01);
        EXPECT_NEAR(AngleDiff(RhumbCourse(aircraft, marked), bearing), 0, 0.1);
    }
    EXPECT_TRUE(autopilot.telegramActive);
    EXPECT_DOUBLE_EQ(autopilot.fmsCrossTrack, -2.5);
    EXPECT_DOUBLE_EQ(autopilot.telegramWpdis, 10);

    send(0x0522, 23100);
    EXPECT_DOUBLE_EQ(autopilot.telegramHorst, 10);
    EXPECT_DOUBLE_EQ(autopilot.telegramMagtr, 123.4);
}

TEST_F(DataCycleTest, TheAltitudeAlertSoundsOnLeavingButNotOnApproaching) {
    standin::FlightState state = standin::cruise();
    const std::pair<double, bool> profile[] = {{34500, false}, {34900, false}, {35300, true},
                                               {35100, false}, {34700, true},  {34000, false},
                                               {34500, false}};
    for (const auto& [altitude, alert] : profile) {
        state.altitude = altitude;
        sim.load(state);
        run(2);
        EXPECT_EQ(cockpit.alerts.masterCautionOn, alert) << altitude;
    }

    // A glideslope needle that leaves its centre ends the alert, flagged or not.
    for (const double altitude : {34900, 34700}) {
        state.altitude = altitude;
        sim.load(state);
        run(2);
    }
    ASSERT_TRUE(cockpit.alerts.masterCautionOn);
    sim.area.set<std::uint8_t>(0x0C49, 0x20);
    run(1);
    EXPECT_FALSE(cockpit.alerts.masterCautionOn);
}

TEST_F(DataCycleTest, TheTrimWarningKeepsTheStatusWordsOtherBits) {
    standin::FlightState state = standin::parked();
    state.controls.trim = 0.9;
    sim.load(state);
    send(0x04FE, 0x03);
    EXPECT_EQ(word(0x04FE), 0x13);
    send(0x0BC0, 4096);
    EXPECT_EQ(word(0x04FE), 0x03);
}

// A scale that starts from the trim word's lowest value is tested against the band like any
// other, so a trim outside it warns.
TEST_F(DataCycleTest, TheTrimWarningTestsAnOffsetScaleAgainstTheBand) {
    sim.load(standin::parked());
    run(1);
    cockpit.aircraft.trimBase = -3617;
    cockpit.aircraft.trimScaleMax = 20;
    for (const auto& [trim, warned] : {std::pair{16383, true}, {6383, false}, {-3617, true}}) {
        send(0x0BC0, trim);
        EXPECT_EQ(word(0x04FE) & 0x10, warned ? 0x10 : 0) << trim;
    }
}

TEST_F(DataCycleTest, EachDimmerKnobReachesItsOwnDisplay) {
    for (int knob = 0; knob < 6; ++knob) {
        sim.area.set(0x55F0 + knob, static_cast<std::uint8_t>(10 * (knob + 1)));
    }
    run(1);
    const DimmerLevels& levels = cockpit.display.dimmers;
    EXPECT_EQ(levels.captainPrimary, 10);
    EXPECT_EQ(levels.captainNd, 20);
    EXPECT_EQ(levels.dimmer3, 30);
    EXPECT_EQ(levels.lowerEicas, 40);
    EXPECT_EQ(levels.firstOfficerPrimary, 50);
    EXPECT_EQ(levels.firstOfficerNd, 60);
}

TEST_F(DataCycleTest, TheAltimeterSettingGoesWhicheverWayItChanged) {
    const auto tick = [&] {
        data.FrameCounter_Timer(2 * kFramesPerSecond, 2);
        run(2);
    };
    run(1);
    tick();
    cockpit.display.baroSetting = 29.92 * 1020 / 1013.2;
    tick();
    EXPECT_EQ(word(0x0330), 1020 * 16);

    send(0x0330, 1000 * 16);
    tick();
    EXPECT_NEAR(cockpit.display.baroSetting, 29.53, 0.01);
}

// Only the deviation scales tell of a large deviation, each frame anew: every cycle, with the
// simulator or without, clears what they left, whatever the needles say.
TEST_F(DataCycleTest, EveryCycleClearsTheLargeDeviationThatTheScalesTell) {
    run(1);
    setWord(0x0C48, 40);  // the localiser 40 units of 127 off, the glideslope centred
    for (const auto behaviour : {standin::Behaviour::Normal, standin::Behaviour::Gone}) {
        sim.behaviour = behaviour;
        cockpit.nav.deviationExcess = true;
        run(0.5);
        EXPECT_FALSE(cockpit.nav.deviationExcess);
    }
    EXPECT_EQ(cockpit.nav.nav1().lateralNeedle(), 40);
}

// In the cockpit interface's stand-alone mode the program is the receiver: the flags it gives
// its own stations hold on every cycle. The interface's signal word, read back, would make both
// stations bare localisers, and the ILS would lose its needles.
TEST_F(DataCycleTest, AStandAloneCockpitKeepsTheFlagsOfTheStationsItFound) {
    run(1);
    const GeoPoint here = aircraftPosition(cockpit);
    navData.navaidList = NavaidDatabase(
        standin::navaidRecord("", "", {}) +
        standin::navaidRecord("ILS", "IZAR", ProjectPoint(here, 90, 10), 110.9, 2635.0123) +
        standin::navaidRecord("VOR", "ZAR", ProjectPoint(here, 0, 20), 113.9));
    setWord(0x0350, 0x1090);
    setWord(0x0352, 0x1390);
    setWord(0x3300, 0);
    send(0x5550, 1);
    run(2);
    EXPECT_EQ(cockpit.nav.nav1NavaidId, "IZAR ");
    EXPECT_EQ(cockpit.nav.nav1Flags, nav_flag::kIls);
    EXPECT_EQ(cockpit.nav.nav2Flags, nav_flag::kStation);
    setWord(0x0C4C, 0);
    run(0.5);
    EXPECT_EQ(word(0x0C4C), 1) << "the glideslope goes on being received";
}

// The readout runs its figures on from the words before them. The frame rate is per second, so a
// tick of two seconds does not show twice the rate.
TEST_F(DataCycleTest, TheFrameRateReadoutPutsEachFigureAfterItsWord) {
    run(1);
    cockpit.input.menuMessage.clear();
    data.FrameCounter_Timer(2 * kFramesPerSecond, 2);
    EXPECT_EQ(cockpit.input.menuMessage, "");

    cockpit.display.frameRateShown = true;
    data.FrameCounter_Timer(60, 2);
    const std::string& text = cockpit.input.menuMessage;
    EXPECT_TRUE(text.starts_with("FPS30 DATA RATE ")) << text;
    EXPECT_NE(text.find(" FS FRAMES "), std::string::npos) << text;
}

// With the setting on, Caps Lock is the master warning light and Scroll Lock the master caution
// light: each is asked for when its flag changes, and not again while it stays, so the key that
// puts them out keeps them out.
TEST_F(DataCycleTest, TheKeyboardLightsFollowTheMasterLightsWhenTheyChange) {
    Requests& requests = cockpit.requests;
    AlertState& alerts = cockpit.alerts;
    const auto raise = [&](std::string_view text, bool set) {
        MessageHandler(alerts, clock.now(), text, set);
        alerts.activeMessages.clear();
    };
    run(1);
    raise("1 FIRE ENG 1", true);
    frame();
    EXPECT_FALSE(requests.capsLockLight) << "not with the setting off";

    cockpit.settings.keyboardLights = true;
    frame();
    EXPECT_EQ(requests.capsLockLight, true);
    EXPECT_FALSE(requests.scrollLockLight);

    requests.capsLockLight.reset();
    raise("2 HYD PRESS", true);
    frame();
    EXPECT_FALSE(requests.capsLockLight) << "asked for again while the warning stays";
    EXPECT_EQ(requests.scrollLockLight, true);

    raise("1 FIRE ENG 1", false);
    frame();
    EXPECT_EQ(requests.capsLockLight, false);
}

// The pointer, the mode control panel's selections and the customer panel's buttons each wait
// until more than their rest has passed since the last movement.
TEST_F(DataCycleTest, WhatWaitsForTheHandsToRestWaitsForMoreThanItsSeconds) {
    InputState& input = cockpit.input;
    cockpit.settings.customerLayout = true;
    input.clickItems.push_back({.name = "FD", .kind = ControlKind::Button});
    McpButton& fd = input.clickItems.back();
    run(1);
    const struct {
        const char* what;
        Stamp InputState::*moved;
        double seconds;
        std::function<bool()> taken;
    } cases[] = {
        {"pointer", &InputState::pointerMoveTime, 3, [&] { return input.pointerHidden; }},
        {"selections", &InputState::lastKnobMoveTime, 1,
         [&] { return input.mcpAltDisplay == cockpit.autopilot.mcpAltitude(); }},
        {"buttons", &InputState::lastKnobMoveTime, 0.5,
         [&] { return fd.value2 == cockpit.autopilot.fdOn; }},
    };
    for (const auto& [what, moved, seconds, taken] : cases) {
        (input.*moved).set(clock.now());
        input.pointerHidden = false;
        input.mcpAltDisplay = -1;
        fd.value2 = !cockpit.autopilot.fdOn;
        clock.advance(seconds);
        data.ShowData();
        EXPECT_FALSE(taken()) << what;
        clock.advance(0.001);
        data.ShowData();
        EXPECT_TRUE(taken()) << what;
    }
}

// A clicked switch shows at once, and a held knob holds the buttons and switches for a moment
// but not the selectors.
TEST_F(DataCycleTest, AHeldKnobHoldsTheButtonsButNotTheSelectors) {
    InputState& input = cockpit.input;
    cockpit.settings.customerLayout = true;
    input.clickItems.push_back({.name = "FD", .kind = ControlKind::Button});
    input.clickItems.push_back({.name = "TFC", .kind = ControlKind::Selector});
    const McpButton& traffic = input.clickItems.back();
    McpButton& fd = input.clickItems[1];
    run(1);
    const bool fdOn = cockpit.autopilot.fdOn;
    ASSERT_EQ(fd.value, fdOn);
    ASSERT_EQ(input.fdSwitchOn, fdOn);

    fd.value = !fdOn;
    input.lastKnobMoveTime.set(clock.now());
    setWord(0x04F8, 5);
    frame();
    EXPECT_EQ(traffic.value2, 5);
    EXPECT_EQ(fd.value, !fdOn);
    EXPECT_EQ(input.fdSwitchOn, !fdOn);

    run(0.5);
    EXPECT_EQ(fd.value, fdOn);
    EXPECT_EQ(input.fdSwitchOn, fdOn);
}

}  // namespace
}  // namespace zar
