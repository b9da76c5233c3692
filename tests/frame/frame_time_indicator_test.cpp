#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "zar/frame/frame_time_indicator.h"

namespace zar {
namespace {

struct FrameTimeTest : testing::Test, Stage {};

/// The ring and the frame's length stand below the middle by the shape of the whole window, frame
/// included, as the menu's message does.
TEST_F(FrameTimeTest, StandsByTheWindowsOuterShape) {
    const auto heightOfText = [&](int clientHeight, double outerAspect) {
        paint.resize(1000, clientHeight);
        cockpit.program.windowOuterAspect = outerAspect;
        FrameTimeIndicator indicator;
        draw([&] { indicator.draw(scene); });
        clock.advance(0.25);
        return draw([&] { indicator.draw(scene); }).text("-250").first().start().y;
    };
    const double square = heightOfText(1000, 1);
    EXPECT_NEAR(heightOfText(500, 1), square, 0.01);
    EXPECT_LT(heightOfText(1000, 1.25), square - 10);
}

}  // namespace
}  // namespace zar
