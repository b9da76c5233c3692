#include "tests/data/data_fixture.h"
#include "zar/data/epr.h"

namespace zar {
namespace {

/// A cold engine 1, which the simulator brings to idle in no time.
class EngineStart : public DataFixture {
protected:
    EngineStart() {
        cockpit.settings.noEngineValueBuffering = true;
        AircraftType& type = cockpit.aircraft;
        type.n2StartupDelay = type.n2ContinueDelay = type.n1StartupDelay = 10;
        type.n1ShutdownDelay = type.n2ShutdownDelay = type.egtShutdownDelay = 20;
        type.egtStartupDelay = 5;
        type.n2Crank = 24;
        type.n1Init = 10;
        type.n1Stable = 20;
        type.n2Stable = 60;
        type.egtRef = 700;
        set({}, 1);
    }

    void set(const standin::Engine& engine, double seconds) {
        state.engines[0] = engine;
        sim.load(state);
        frame();
        run(seconds);
    }

    ShownEngine shown() const { return cockpit.engines.shown(1); }
    StartPhase phase() const { return cockpit.engines.startModel[1].startPhase; }

    static constexpr standin::Engine kIdle{
        .n1 = 21, .n2 = 61, .egt = 430, .fuelOn = true, .burning = true};
    standin::FlightState state = standin::parked();
};

TEST_F(EngineStart, CranksLightsOffAndRunsDownInTheTypesTimes) {
    set({.n2 = 30, .starterOn = true}, 5);
    EXPECT_NEAR(shown().n2, 12, 0.01);
    EXPECT_TRUE(cockpit.engines.startValveOpen1);
    run(10);

    set(kIdle, 5);
    EXPECT_NEAR(shown().n1, 15, 0.01);
    EXPECT_NEAR(shown().n2, 42, 0.01);
    EXPECT_NEAR(shown().egt, 700, 0.1);
    run(6);
    EXPECT_EQ(phase(), StartPhase::Idle);
    EXPECT_NEAR(shown().n2, 61, 0.1);
    EXPECT_FALSE(cockpit.engines.startValveOpen1);

    set({}, 10);
    EXPECT_NEAR(shown().n2, 30.5, 0.1);
    run(11);
    EXPECT_EQ(phase(), StartPhase::Idle);
    EXPECT_EQ(cockpit.engines.startModel[2].startPhase, StartPhase::Idle);
}

TEST_F(EngineStart, GivesWayToTheStarterSwitchTheLeverAndTheAir) {
    set({.starterOn = true}, 5);
    set({}, 1);
    EXPECT_EQ(phase(), StartPhase::Shutdown);
    EXPECT_FALSE(cockpit.engines.startValveOpen1);

    set({.starterOn = true}, 1);
    set(kIdle, 1);
    EXPECT_EQ(phase(), StartPhase::LightOff);
    set({.lever = 30, .n1 = 45, .fuelOn = true, .burning = true}, 1);
    EXPECT_NEAR(shown().n1, 45, 0.1);

    state.onGround = false;
    set({}, 1);
    EXPECT_EQ(phase(), StartPhase::Idle);
}

TEST_F(EngineStart, TheEprIsModelledFromTheSimulatorsN1WhileTheDialsSpool) {
    set({.n2 = 30, .starterOn = true}, 15);
    cockpit.settings.noEngineValueBuffering = false;
    set(kIdle, 5);
    ASSERT_NEAR(shown().n1, 15, 1);
    EXPECT_NEAR(shown().epr, makeEPR(kIdle.n1), 0.01);

    set({}, 5);
    ASSERT_EQ(phase(), StartPhase::Shutdown);
    ASSERT_GT(shown().n1, 10);
    EXPECT_NEAR(shown().epr, makeEPR(0), 0.01);
}

}  // namespace
}  // namespace zar
