#include <gtest/gtest.h>

#include "zar/base/clock.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

TEST(Stamp, WhatNeverHappenedIsNeitherRecentNorExpired) {
    Stamp stamp;
    EXPECT_FALSE(stamp.within(5, 0));
    EXPECT_FALSE(stamp.expired(5, 100));
    EXPECT_TRUE(stamp.olderThan(5, 0));

    EXPECT_TRUE(stamp.due(5, 0));  // Midnight is a moment like any other.
    EXPECT_FALSE(stamp.due(5, 4.9));
    EXPECT_TRUE(stamp.expired(5, 5.1));
    EXPECT_TRUE(stamp.due(5, 5.1));

    Stamp strict;
    EXPECT_TRUE(strict.dueMoreThan(5, 0));
    EXPECT_FALSE(strict.dueMoreThan(5, 5));
    EXPECT_TRUE(strict.dueMoreThan(5, 5.001));
}

// "At least" and "more than" part at the bound itself, also where the readings are not binary
// fractions and where the day has turned over between them.
TEST(Stamp, AtLeastAndMoreThanPartExactlyAtTheBound) {
    struct Case {
        double at;
        double seconds;
        double later;  ///< seconds after `at`
        bool atLeast;
        bool moreThan;
    };
    constexpr double kMidnight = kSecondsPerDay;
    const Case cases[] = {
        {43200, 0.25, 0.25, true, false},
        {43200, 0.25, 0.251, true, true},
        {43200, 0.25, 0.249, false, false},
        {43200.1, 0.25, 0.25, true, false},
        {43200.7, 30, 30, true, false},
        {43200.1, 1.6, 1.6, true, false},
        {43200.1, 1.6, 1.601, true, true},
        {kMidnight - 0.1, 0.25, 0.25, true, false},
        {kMidnight - 0.1, 0.25, 0.251, true, true},
        {kMidnight - 0.3, 0.25, 0.25, true, false},
        {kMidnight - 0.1, 0.4, 0.4, true, false},
        {kMidnight - 0.1, 1.6, 1.6, true, false},
        {kMidnight - 16.3, 32, 32, true, false},
        {kMidnight - 16.3, 32, 32.001, true, true},
        {kMidnight - 1.3, 3, 2.999, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " + " << c.later << " against " << c.seconds);
        SteppedClock clock(c.at);
        Stamp stamp;
        stamp.set(clock.now());
        clock.advance(c.later);
        const double now = clock.now();

        EXPECT_EQ(!stamp.within(c.seconds, now), c.atLeast);
        EXPECT_EQ(stamp.olderThan(c.seconds, now), c.moreThan);
        EXPECT_EQ(stamp.expired(c.seconds, now), c.moreThan);
        Stamp paced = stamp;
        EXPECT_EQ(paced.due(c.seconds, now), c.atLeast);
        paced = stamp;
        EXPECT_EQ(paced.dueMoreThan(c.seconds, now), c.moreThan);
        EXPECT_EQ(paced.isSet() && paced.age(now) == 0, c.moreThan);
    }
}

TEST(Chronometer, OneButtonStartsHoldsAndResets) {
    Chronometer watch;
    watch.press(100);
    EXPECT_EQ(watch.elapsed(130), 30);
    watch.press(145);
    EXPECT_EQ(watch.elapsed(500), 45);
    watch.press(600);
    EXPECT_EQ(watch.elapsed(700), 0);
}

/// The watch's phase is kept apart from its seconds: a start at the very start of the count, or a
/// stop at the instant of the start, is not taken for a reset.
TEST(Chronometer, ZeroSecondsAreNotTakenForAReset) {
    Chronometer started;
    started.press(0);
    EXPECT_TRUE(started.running());
    EXPECT_EQ(started.elapsed(30), 30);

    Chronometer held;
    held.press(100);
    held.press(100);
    EXPECT_FALSE(held.isReset());
    held.press(120);
    EXPECT_TRUE(held.isReset());
}

TEST(SimEngineData, EveryValueOfEveryEngineHasAFieldOfItsOwn) {
    const auto sample = [](double k) {
        return ShownEngine{k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7, k + 8, k + 9};
    };
    SimEngineData engines;
    for (int n = 1; n <= kMaxEngines; ++n) engines.setShown(n, sample(10 * n));

    for (int n = 1; n <= kMaxEngines; ++n) EXPECT_EQ(engines.shown(n), sample(10 * n));
    EXPECT_EQ(engines.engVar2, 40);
    EXPECT_EQ(engines.overheatEng2, 22);
}

}  // namespace
}  // namespace zar
