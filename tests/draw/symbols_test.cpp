#include "tests/support/stage.h"
#include "zar/draw/map_symbols.h"
#include "zar/draw/overlays.h"

namespace zar {
namespace {

struct SymbolsTest : testing::Test, Stage {};

TEST_F(SymbolsTest, ACompiledMapLabelStaysUprightAsTheMapTurns) {
    paint.compile(List::Route, [&] {
        glMapText(scene, "  ALPHA ", {100, 0}, MapSymbol::Waypoint, 10);
        glMapText(scene, "  FL100", {100, 0}, MapSymbol::SecondLineBelow, 10);
        glMapText(scene, "  ", {-100, 0}, MapSymbol::Airport, 10);
    });
    paint.compile(List::MapUpright, [&] { paint.rotate(-90); });
    const Frame frame = draw([&] {
        const auto turned = paint.rotated(90);
        paint.call(List::Route);
    });
    EXPECT_NEAR(frame.text("ALPHA").at({0, 100}).first().direction(), 0, 0.01);
    EXPECT_TRUE(frame.text("FL100").at({0, 76}));
    EXPECT_TRUE(frame.lines().at({0, 107.6}));
    EXPECT_EQ(frame.lines().count(), 8);
}

TEST_F(SymbolsTest, AVorIsMadeOfThePartsThatItsWordNames) {
    constexpr int kLobes = 12;
    constexpr int kHexagon = 6;
    const auto sides = [&](int parts) {
        return draw([&] { glMapText(scene, "VOR", {}, MapSymbol::Vor, 10, parts); })
            .lines()
            .count();
    };
    EXPECT_EQ(sides(0), kLobes + kHexagon);
    EXPECT_EQ(sides(1), kLobes);
    EXPECT_EQ(sides(2), kHexagon);
    EXPECT_EQ(sides(6), kLobes + 2 * kHexagon);
}

TEST_F(SymbolsTest, TrafficShowsItsThreatTrendAndLabel) {
    cockpit.settings.tcasFontFactor = 0;
    const Frame frame = draw([&] {
        glTCASSymbol(scene, {.label = "  +10", .at = {-100, 0}, .size = 110, .labelSide = 1});
        glTCASSymbol(scene, {.label = "-02",
                             .at = {200, 0},
                             .size = 110,
                             .labelSide = -1,
                             .trend = -1,
                             .threat = Threat::ResolutionAdvisory});
    });
    EXPECT_TRUE(frame.text("+10").centredOn({-100, 105}));
    EXPECT_TRUE(frame.text("-02").centredOn({200, -105}));
    EXPECT_EQ(frame.polygons().count(), 1);
    EXPECT_TRUE(frame.filled({158, -42}, {242, 42}).at({242, 42}));
    EXPECT_EQ(frame.lines().at({277, -49}).count(), 3);
}

TEST_F(SymbolsTest, ADimmerDarkensItsOwnDisplayEvenInLowQuality) {
    cockpit.settings.qualityHi = false;
    cockpit.program.lineSmoothing = cockpit.program.blending = false;
    cockpit.display.dimmers = {.firstOfficerPrimary = 40};
    const auto brightness = [&] {
        const Frame frame = render([&] {
            paint.glWhite();
            paint.fillRect({-10, -10}, {10, 10});
            DoDimmer(scene, DimmedDisplay::Zar);
        });
        return frame.pixel({}).red;
    };
    EXPECT_EQ(brightness(), 1);
    cockpit.display.captainSide = false;
    EXPECT_NEAR(brightness(), 0.4, 0.01);
    cockpit.settings.framedVar = true;
    EXPECT_EQ(brightness(), 1);
}

TEST_F(SymbolsTest, ASelectionBoxGoesTenSecondsAfterTheLastInput) {
    const auto box = [&](SelectBox shown) {
        return draw([&] { glSelectBox(scene, {15, 0}, 200, "ZAR", shown); });
    };
    // Ten seconds to the millisecond, though the two readings differ by a hair more.
    clock.set(15.952);
    cockpit.input.lastInputTime.set(clock.now());
    clock.set(25.952);
    EXPECT_TRUE(box(SelectBox::AfterRecentInput).line({-185, -200}, {215, 200}).in(Hue::Amber));
    clock.advance(0.001);
    EXPECT_FALSE(box(SelectBox::AfterRecentInput).all());
    EXPECT_TRUE(box(SelectBox::Always).text("ZAR"));
}

}  // namespace
}  // namespace zar
