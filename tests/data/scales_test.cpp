#include <gtest/gtest.h>

#include "zar/data/epr.h"
#include "zar/data/trim_axis.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

TEST(Epr, RisesInALineToIdleAndInStepsAbove) {
    const std::pair<double, double> cases[] = {{0, 0.01},      {18.9, 1},         {19, 1 / 0.96},
                                               {25, 1 / 0.93}, {109.9, 1 / 0.73}, {120, 1 / 0.7}};
    for (const auto& [n1, epr] : cases) EXPECT_DOUBLE_EQ(makeEPR(n1), epr) << n1;
}

TEST(Epr, WhatIsShownIsCapped) {
    SimEngineData engines{.eprSmooth1 = 1.3, .eprSmooth3 = 1.62};
    EXPECT_EQ(shownEPR(engines, 3), 1.55);
    EXPECT_EQ(proportionalEPR(engines, 90), 0);

    engines.n1Eng1Disp = 80;
    EXPECT_DOUBLE_EQ(proportionalEPR(engines, 90), 1.4625);
    EXPECT_EQ(proportionalEPR(engines, 110), 1.55);
}

TEST(TrimAxis, EachKindOfScale) {
    const AircraftType linear;
    const AircraftType impliedCentre{.trimScaleMin = 0, .trimScaleMax = 17};
    const AircraftType proportional{
        .trimProportional = true, .trimScaleMin = -4, .trimScaleMax = 12};
    const AircraftType offset{.trimBase = -3617, .trimScaleMax = 20};
    const struct {
        const AircraftType& type;
        double raw, units;
        TrimBand band;  // It reaches from 5 to 16.
    } cases[] = {
        {linear, 8192, 20, TrimBand::Outside},     {linear, -16384, -40, TrimBand::Outside},
        {impliedCentre, 0, 5, TrimBand::Inside},   {impliedCentre, -8192, 2.5, TrimBand::Outside},
        {proportional, 8192, 6, TrimBand::Inside}, {proportional, -8192, -2, TrimBand::Outside},
        {offset, 6383, 10, TrimBand::Inside},      {offset, 16383, 20, TrimBand::Outside},
    };
    for (const auto& [type, raw, units, band] : cases) {
        EXPECT_DOUBLE_EQ(CalibrateAxis(type, raw), units);
        EXPECT_EQ(trimBand(type, raw), band) << units;
    }
    EXPECT_EQ(trimBand({.trimMin = 0}, 0), TrimBand::NotGiven);
}

// The next type file leaves the centre as it was, so a centre written back would bend its scale.
TEST(TrimAxis, TheImpliedCentreStaysWithTheScaleThatImpliesIt) {
    AircraftType type{.trimScaleMin = 0, .trimScaleMax = 17};
    EXPECT_EQ(CalibrateAxis(type, 0), 5);
    type.trimScaleMax = 15;
    EXPECT_EQ(CalibrateAxis(type, 0), 7.5);
}

}  // namespace
}  // namespace zar
