#include <gmock/gmock.h>

#include "tests/support/attack.h"
#include "tests/support/test_cockpit.h"

namespace zar {
namespace {

struct RandomOperator : testing::Test, TestCockpit, Attack {
    Event anyEvent() {
        const auto modifiers = static_cast<Modifiers>(below(2) == 0 ? 0 : below(8));
        if (below(2) == 0) return KeyEvent{static_cast<Key>(below(256)), modifiers};
        if (below(10) == 0) return CharacterEvent{static_cast<char>(32 + below(95))};
        return MouseEvent{oneOf({MouseAction::Move, MouseAction::Press, MouseAction::Release}),
                          {below(1200) - 88, below(900) - 66},
                          oneOf({MouseButton::Left, MouseButton::Left, MouseButton::Right}),
                          modifiers};
    }
};

TEST_F(RandomOperator, CannotBreakTheProgramOrItsNextStart) {
    hold(standin::approach());
    for (int frame = 0; frame < rounds(500); ++frame) {
        if (!running()) {
            close();
            ini("LockKeyboard=Off");
            skip(21);
            ASSERT_TRUE(running()) << "frame " << frame;
        }
        for (int event = 0; event < 4; ++event) platform.post(anyEvent());
        skip(0.1, frame % 100 == 0 ? Look::Pixels : Look::Marks);
    }
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr(" gle ")));

    close();
    run(1);
    EXPECT_TRUE(running());
}

}  // namespace
}  // namespace zar
