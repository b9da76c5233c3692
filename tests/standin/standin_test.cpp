#include <gmock/gmock.h>

#include "standin/presets.h"
#include "standin/scripted_flight.h"
#include "standin/simulator.h"

namespace standin {
namespace {

TEST(StandIn, RefusesBrokenBlocksAndStaysInsideItsArea) {
    const std::pair<std::vector<std::uint32_t>, int> cases[] = {
        {{0}, 1},          {{2, 0xFFFE, 4, 0x04030201, 1, 0xFFFFFFFF, 4, 0, 0, 0}, 1},
        {{}, 0},           {{3, 0, 0, 0}, 0},
        {{1, 0}, 0},       {{1, 0, 0xFFFFFFF8, 0, 0}, 0},
        {{2, 0, 4, 0}, 0},
    };
    Simulator simulator;
    for (auto [words, reply] : cases) {
        EXPECT_EQ(simulator.answer(std::as_writable_bytes(std::span(words))), reply);
    }
    EXPECT_EQ(simulator.area.get<std::uint32_t>(0xFFFE), 0x0201U);
}

TEST(StandIn, PresetsAreConsistent) {
    EXPECT_FALSE(preset("looping"));
    EXPECT_NEAR(preset("cruise")->mach, 0.78, 0.005);
    EXPECT_NEAR(preset("cruise")->tas, 450, 2);

    const NavReceiver ils = preset("approach")->radios.nav1;
    EXPECT_NEAR(ils.needle, 0, 0.01);
    EXPECT_NEAR(ils.glideslopeNeedle.value(), 0, 0.01);
}

TEST(StandIn, NeedlesPointTowardsTheBeams) {
    FlightState state = approach();
    state.altitude -= 100;
    place(state, {-3, -0.1}, kRunwayCourse);
    EXPECT_GT(state.radios.nav1.needle, 0.2);
    EXPECT_LT(state.radios.nav1.glideslopeNeedle.value(), -0.2);

    place(state, {0, -6}, kRunwayCourse);  // on the radial 270, north of the inbound course 070
    EXPECT_TRUE(state.radios.nav2.toStation);
    EXPECT_EQ(state.radios.nav2.needle, 1);
}

TEST(StandIn, TheScriptedFlightClimbsTurnsAndLandsOnTheIls) {
    ScriptedFlight flight;
    double highest = 0;
    double steepest = 0;
    double worstNeedle = 0;
    int framesOnBeams = 0;
    for (int frame = 0; frame < 10 * 1800 && !flight.finished(); ++frame) {
        flight.advance(0.1);
        const FlightState& now = flight.state();
        highest = std::max(highest, now.altitude);
        steepest = std::max(steepest, std::fabs(now.bank));
        ASSERT_TRUE(now.onGround || now.ias > 130) << frame;

        const NavReceiver& ils = now.radios.nav1;
        if (now.autopilot.glideslopeHold && now.altitude > kFieldElevation + 100) {
            worstNeedle = std::max(
                {worstNeedle, std::fabs(ils.needle), std::fabs(ils.glideslopeNeedle.value())});
            ++framesOnBeams;
        }
    }
    const FlightState& end = flight.state();
    EXPECT_TRUE(flight.finished() && end.onGround);
    EXPECT_NEAR(highest, 10000, 200);
    EXPECT_EQ(steepest, 25);
    EXPECT_GT(framesOnBeams, 1000);
    EXPECT_LT(worstNeedle, 0.2);
    EXPECT_NEAR(end.position.latitude, positionOf({1, 0}).latitude, 0.0005);
    EXPECT_NEAR(end.position.longitude, positionOf({1, 0}).longitude, 0.015);
}

}  // namespace
}  // namespace standin
