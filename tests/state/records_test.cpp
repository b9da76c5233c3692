#include <gtest/gtest.h>

#include "zar/state/cockpit.h"

namespace zar {
namespace {

TEST(Stamp, WhatNeverHappenedIsNeitherRecentNorExpired) {
    Stamp stamp;
    EXPECT_FALSE(stamp.within(5, 0));
    EXPECT_FALSE(stamp.expired(5, 100));

    EXPECT_TRUE(stamp.due(5, 0));  // Midnight is a moment like any other.
    EXPECT_FALSE(stamp.due(5, 4.9));
    EXPECT_TRUE(stamp.expired(5, 5.1));
    EXPECT_TRUE(stamp.due(5, 5.1));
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
