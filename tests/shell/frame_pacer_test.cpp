#include <gtest/gtest.h>

#include "zar/shell/frame_pacer.h"

namespace zar {
namespace {

TEST(FramePacer, ShortensTheWaitByTheLagOfThePeriodFromEndToEnd) {
    struct Frame {
        std::int64_t end, due;
    };
    const struct {
        int rate, rateAfter;
        Frame frames[3];
    } cases[] = {
        // frames of 10 ms at 20 a second: a period of 60, then 45; 50 - 7.5 rounds to 42
        {20, 20, {{10, 60}, {70, 105}, {115, 157}}},
        // a frame of 40 ms makes a period of 90: 1.5 x 40 is not less than 50, so no shortening
        {20, 20, {{10, 60}, {100, 150}, {160, 195}}},
        // a lag above 50 counts as 30; a rate of 0 is taken as 20, and kept
        {0, 20, {{10, 60}, {210, 215}, {225, 275}}},
        // a negative rate has a negative interval, and so the shortest wait
        {-5, -5, {{10, 11}, {20, 21}, {30, 31}}},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        int rate = c.rate;
        for (const Frame& frame : c.frames) {
            pacer.RunTimer_Timer(frame.end, rate);
            EXPECT_EQ(pacer.waitLeft(frame.end), frame.due - frame.end)
                << "rate " << c.rate << ", frame ending at " << frame.end;
        }
        EXPECT_EQ(rate, c.rateAfter);
    }
}

}  // namespace
}  // namespace zar
