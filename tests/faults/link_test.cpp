#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zar
