#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "tests/support/attack.h"
#include "tests/support/test_cockpit.h"

namespace zar {
namespace {

using standin::Behaviour;

/// The simulator goes away, hangs or talks nonsense, again and again, in flight.
struct FailingLink : testing::Test, TestCockpit, Attack {
    FailingLink() {
        ini("Overview=Off");
        hold(standin::cruise());
        skip(21);
        run(2);
    }

    bool amber(std::string_view text) const {
        return frame().text(text).in(Hue::Amber).count() > 0;
    }

    /// The flag of a lost link: the speed tape's S-P-D in layout 1, the map's "NO POS" in 2.
    bool flagShown() {
        if (cockpit().display.displayMode == 2) return amber("NO POS");
        return amber("S") && amber("P") && amber("D");
    }
};

TEST_F(FailingLink, TheFlagsShowOnceAPollFailsAndTheDisplaysComeBackByThemselves) {
    const double speed = cockpit().flight.ias;
    ASSERT_NEAR(speed, standin::cruise().ias, 1);
    ASSERT_FALSE(flagShown());

    for (int round = 0; round < rounds(25); ++round) {
        cockpit().display.displayMode = 1 + below(2);
        sim.behaviour = oneOf({Behaviour::Gone, Behaviour::Stalled});
        run((1 + below(60)) / 30.0);
        EXPECT_FALSE(cockpit().link.connected) << "round " << round;
        EXPECT_TRUE(flagShown()) << "round " << round;

        sim.behaviour = Behaviour::Normal;
        run(1);
        ASSERT_TRUE(cockpit().link.connected) << "round " << round;
        EXPECT_FALSE(flagShown()) << "round " << round;
        EXPECT_NEAR(cockpit().flight.ias, speed, 1) << "round " << round;
    }

    // Nonsense that claims success must not leave its mark once sense returns.
    sim.behaviour = Behaviour::Garbage;
    run(1);
    sim.behaviour = Behaviour::Normal;
    hold(standin::cruise());
    run(3);
    EXPECT_TRUE(running());
    EXPECT_FALSE(flagShown());
    EXPECT_NEAR(cockpit().flight.ias, speed, 1);
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr(" gle ")));
}

TEST_F(FailingLink, AHungSimulatorHoldsUpOnePollAndIsTriedOnceASecond) {
    constexpr int kStallFrames = 3 * kFramesPerSecond;
    constexpr std::int64_t kLongestWaitMs = 100;
    constexpr const char* kLost = "lost the simulator";
    constexpr const char* kBack = "the simulator answers again";
    const double speed = cockpit().flight.ias;
    cockpit().display.displayMode = 1;
    // Longer than an attempt's wait, so that the link is seen to get its own time-out back. The
    // link has it once it has been opened again.
    cockpit().link.linkTimeout = 200;
    sim.behaviour = Behaviour::Gone;
    run(0.1);
    sim.behaviour = Behaviour::Normal;
    run(1);

    for (const bool acrossMidnight : {false, true}) {
        if (acrossMidnight) skip(kSecondsPerDay - 1.5 - clock.now());
        const int lostBefore = timesLogged(kLost);
        const int backBefore = timesLogged(kBack);

        sim.behaviour = Behaviour::Stalled;
        std::int64_t firstWait = 0;
        std::int64_t longestLaterWait = 0;
        std::vector<double> attempts;
        for (int n = 0; n < kStallFrames; ++n) {
            const std::int64_t waitedBefore = transport().timedOutMs();
            const int connectionsBefore = transport().connections();
            run(1.0 / kFramesPerSecond);
            const std::int64_t waited = transport().timedOutMs() - waitedBefore;
            if (n == 0) {
                firstWait = waited;
            } else {
                longestLaterWait = std::max(longestLaterWait, waited);
            }
            if (transport().connections() != connectionsBefore) attempts.push_back(clock.now());

            ASSERT_FALSE(cockpit().link.connected) << "frame " << n;
            if (n == 0 || n == kFramesPerSecond - 1) {
                EXPECT_TRUE(flagShown()) << "frame " << n;
            }
        }
        EXPECT_GE(firstWait, cockpit().link.linkTimeout) << "the first poll keeps its time-out";
        EXPECT_LE(longestLaterWait, kLongestWaitMs);
        ASSERT_GE(attempts.size(), 3u);
        std::vector<double> gaps(attempts.size());
        std::adjacent_difference(attempts.begin(), attempts.end(), gaps.begin());
        EXPECT_GE(*std::min_element(gaps.begin() + 1, gaps.end()), 1 - 1e-9) << "between attempts";

        sim.behaviour = Behaviour::Normal;
        int framesToReturn = 0;
        for (; !cockpit().link.connected && framesToReturn <= kFramesPerSecond; ++framesToReturn) {
            run(1.0 / kFramesPerSecond);
        }
        EXPECT_LE(framesToReturn, kFramesPerSecond);
        run(1);
        EXPECT_FALSE(flagShown());
        EXPECT_NEAR(cockpit().flight.ias, speed, 1);
        EXPECT_EQ(timesLogged(kLost), lostBefore + 1);
        EXPECT_EQ(timesLogged(kBack), backBefore + 1);
    }
    EXPECT_GT(clock.now(), kSecondsPerDay);
}

TEST(FirstStall, HoldsUpNoFrameLongerThanTheLaterOnes) {
    // The link is opened again once the simulator's folder has been read, early in the flight.
    constexpr std::int64_t kLongestWaitMs = 100;
    TestCockpit cockpit;
    cockpit.ini("Overview=Off");
    cockpit.hold(standin::cruise());
    cockpit.run(3);
    ASSERT_FALSE(cockpit.cockpit().link.fsPath.empty());
    ASSERT_TRUE(cockpit.cockpit().link.connected);

    cockpit.sim.behaviour = Behaviour::Stalled;
    for (int n = 0; n < TestCockpit::kFramesPerSecond; ++n) {
        const std::int64_t waitedBefore = cockpit.transport().timedOutMs();
        cockpit.run(1.0 / TestCockpit::kFramesPerSecond);
        EXPECT_LE(cockpit.transport().timedOutMs() - waitedBefore, kLongestWaitMs) << "frame " << n;
    }
}

}  // namespace
}  // namespace zar
