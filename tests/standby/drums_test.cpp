#include "zar/standby/drums.h"

#include <gtest/gtest.h>

#include "zar/base/number_text.h"

namespace zar {
namespace {

/// Each figure with its row: "2@-5.0 1@-6.0".
std::string rows(const DrumFigures& figures, double leftOf = 100) {
    std::string all;
    for (const DrumFigure& figure : figures) {
        if (figure.start.x >= leftOf) continue;
        all += (all.empty() ? "" : " ") + figure.text + "@" + formatNumber(figure.start.y, "0.0");
    }
    return all;
}

TEST(AltitudeDrum, TheTwentiesScrollAndEachStyleShowsItsOwnRows) {
    EXPECT_EQ(rows(twentiesDrum(1234, 0, kStandbyDrum)), "60@13.2 40@-0.8 20@-14.8 00@-28.8");
    EXPECT_EQ(rows(twentiesDrum(1250, 0, kDrum737)), "80@16.0 60@2.0 40@-12.0");
    EXPECT_EQ(rows(twentiesDrum(1280, 0, kDrum767)), "00@9.0 80@-5.0 60@-19.0");
}

TEST(AltitudeDrum, HigherDigitsRollInTheLastTwentyFeet) {
    const struct {
        double feet;
        const AltitudeDrumStyle& style;
        const char* shown;
    } cases[] = {
        {1234, kStandbyDrum, "2@-5.0 1@-6.0"},
        {1985, kStandbyDrum, "0@5.2 9@-13.2 2@4.2 1@-14.7"},
        {9990, kDrum767, "0@1.8 9@-18.3 0@1.8 9@-19.8 1@1.8"},
        // A still thousands drum writes the ten-thousands digit too, which its own drum then
        // writes again; not while it rolls. The 737's thousands drum writes only its own.
        {12000, kStandbyDrum, "0@-5.0 2@-6.0 1@-6.0 1@-6.0"},
        {12000, kCombinedDrum, "0@-5.0 2@-6.0 1@-6.0 1@-6.0"},
        {12000, kHeadUpDrum, "0@-5.0 2@-6.0 1@-6.0 1@-6.0"},
        {35000, kDrum767, "0@-5.0 5@-5.0 3@-5.0 3@-5.0"},
        {12000, kDrum737, "0@-5.0 2@-6.0 1@-6.0"},
        {19990, kStandbyDrum, "0@1.8 9@-18.3 0@0.8 9@-19.8 2@0.8 1@-19.8"},
        {19990, kDrum767, "0@1.8 9@-18.3 0@1.8 9@-19.8 2@1.8 1@-19.8"},
        {500, kCombinedDrum, "5@-5.0"},
        {-500, kStandbyDrum, "5@-5.0 0@-6.0 M@-6.0"},
        {-510, kDrum737, "5@-5.0 M@-4.0"},
        {-5000, kStandbyDrum, "0@-5.0 M@-4.0"},
        // Five places, as on a counter: from 100,000 ft the sixth figure drops out.
        {123440, kStandbyDrum, "4@-5.0 3@-6.0 2@-6.0 2@-6.0"},
        {123440, kDrum767, "4@-5.0 3@-5.0 2@-5.0 2@-5.0"},
    };
    for (const auto& [feet, style, shown] : cases) {
        EXPECT_EQ(rows(altitudeDrum(feet, style), 46), shown) << feet;
    }
}

TEST(AltitudeDrum, BelowZeroTheDepthsDigitsRollWithTheTwenties) {
    // Going down from -80 ft the "00" row of -100 rises to the window, and so does the "1".
    const struct {
        double feet;
        const AltitudeDrumStyle& style;
        const char* shown;
    } cases[] = {
        {-90, kHeadUpDrum, "0@1.8 1@-18.3 M@-4.0"},
        {-110, kHeadUpDrum, "1@-5.0 M@-4.0"},
        // The same at every hundred further down.
        {-190, kHeadUpDrum, "1@1.8 2@-18.3 M@-4.0"},
        {-210, kHeadUpDrum, "2@-5.0 M@-4.0"},
        {-90, kDrum737, "0@1.8 1@-18.3 M@-4.0"},
        {-90, kCombinedDrum, "0@1.8 1@-18.3 M@-4.0"},
        {-90, kStandbyDrum, "0@1.8 1@-18.3 0@-6.0 M@-6.0"},
        {-990, kStandbyDrum, "9@1.8 0@-18.3 0@0.8 1@-19.8 M@-6.0"},
        {-90, kDrum767, "0@1.8 1@-18.3 0@-5.0 M@-5.0"},
        // Each place keeps its digit below zero too: by the characters of "-05000" this would
        // show 5 hundreds and 0 thousands.
        {-5000, kDrum767, "0@-5.0 5@-5.0 M@-5.0"},
    };
    for (const auto& [feet, style, shown] : cases) {
        EXPECT_EQ(rows(altitudeDrum(feet, style), 46), shown) << feet;
    }
}

TEST(SpeedDrum, HigherDigitsRollInTheLastKnotAndAnAbsurdSpeedIsDropped) {
    double ias = 129.6;
    EXPECT_EQ(rows(speedDrum(ias).units), "0@0.8 9@-16.2 1@17.8");
    EXPECT_EQ(rows(speedDrum(ias).higher), "3@0.8 2@-21.3 1@-6.0");
    ias = 99;
    EXPECT_EQ(rows(speedDrum(ias).higher), "9@-6.0");
    ias = 99.6;
    EXPECT_EQ(rows(speedDrum(ias).higher), "0@0.8 9@-21.3 1@0.8 0@-21.3");
    ias = 850;
    EXPECT_EQ(rows(speedDrum(ias).higher), "5@-6.0");
    EXPECT_EQ(ias, 0);
}

TEST(SpeedDrum, TheThirdUnitsRowFollowsEachInstrumentsTenths) {
    const struct {
        double ias;
        Tenths tenths;
        const char* shown;
    } cases[] = {
        {120.97, Tenths::Rounded, "1@-5.5 0@-22.5 9@-39.5"},
        {120.97, Tenths::Cut, "1@-5.5 0@-22.5 2@11.5"},
        {120.58, Tenths::Rounded, "1@1.1 0@-15.9 2@18.1"},
        {120.58, Tenths::Cut, "1@1.1 0@-15.9 9@-32.9"},
    };
    for (auto [ias, tenths, shown] : cases) {
        EXPECT_EQ(rows(speedDrum(ias, {.tenths = tenths}).units), shown) << ias;
    }
}

}  // namespace
}  // namespace zar
