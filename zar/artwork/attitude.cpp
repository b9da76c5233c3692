// The primary flight display's attitude indicator, approach scales and mode annunciator.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"
#include "zar/draw/palette.h"

namespace zar {
namespace {

constexpr double kSkyRadius = 88;
constexpr Point kSkyCorner{93, 93};

struct ModeFrame {
    List tall;
    List shortened;
    double left;
    double right;
};
constexpr std::array<ModeFrame, 3> kModeFrames{{
    {List::ThrottleModeFrame, List::ShortThrottleModeFrame, -102, -38},
    {List::RollModeFrame, List::ShortRollModeFrame, -33, 33},
    {List::PitchModeFrame, List::ShortPitchModeFrame, 38, 102},
}};

void drawSkyAndGround(Painter& paint, const Settings& settings, bool fullWidth) {
    const double groundHalfWidth = fullWidth ? 550 : 150;
    selectSkyColour(paint, settings);
    paint.fillRect({-550, 0}, {550, 600});
    selectGroundColour(paint, settings);
    paint.fillRect({-groundHalfWidth, 0}, {groundHalfWidth, -600});
}

void drawPitchLadder(Painter& paint) {
    paint.glWhite();
    paint.rawLineWidth(2);
    drawPitchLines(paint);
    paint.rawLineWidth(4);
    paint.glLine({-150, 0}, {150, 0});
    drawPitchLabels(paint);
    paint.Mygllinewidth(2);
    drawPitchChevrons(paint);
}

void drawSkyCornersRightBank(Painter& paint) {
    fillBetween(paint, kSkyCorner, kSkyRadius, steps(0, 25, 5));
    const auto left = paint.rotated(90);
    fillBetween(paint, kSkyCorner, kSkyRadius, steps(35, 85, 5));
    const Point rim = compassPoint(kSkyRadius, 35);
    paint.triangles({rim, {rim.x, 93}, {98, 93}, rim, {rim.x, 98}, {93, 98}});
    paint.fillRect({88, 100}, {99, -100});
}

void drawSkyCornersLeftBank(Painter& paint) {
    fillBetween(paint, kSkyCorner, kSkyRadius, steps(0, 55, 5));
    const Point rim = compassPoint(kSkyRadius, 55);
    const Point edge{98, rim.y + 15};
    paint.triangles({rim, edge, {98, 93}, rim, edge, kSkyCorner});
    const auto left = paint.rotated(90);
    fillBetween(paint, kSkyCorner, kSkyRadius, steps(65, 85, 5));
    paint.fillRect({88, 100}, {99, -100});
}

void drawRoundedCorners(Painter& paint) {
    constexpr double kRadius = 21;
    for (const double turn : allRound(90)) {
        const auto corner = paint.rotated(turn).translated({80, 80});
        fillBetween(paint, {23, 23}, kRadius, steps(0, 90, 10));
        paint.glArc({}, kRadius, 0, 92);
    }
}

void drawBankScale(Painter& paint, bool fullWidth) {
    paint.glDefaultColor();
    if (!fullWidth) drawRoundedCorners(paint);
    selectWhite(paint, 2);
    drawBankTicks(paint, 15);
    drawBankZero(paint, {0, 89});
}

void compileHorizon(Painter& paint, const Settings& settings, bool fullWidth) {
    paint.compile(List::SkyAndGround, [&] { drawSkyAndGround(paint, settings, fullWidth); });
    paint.compile(List::PitchLadder, [&] { drawPitchLadder(paint); });
    paint.compile(List::BankPointer, [&] { paint.loop({{-7, 78}, {7, 78}, {0, 88}}); });
    paint.compile(List::BankScale, [&] { drawBankScale(paint, fullWidth); });
    paint.compile(List::SkyCornersRightBank, [&] {
        selectSkyColour(paint, settings);
        drawSkyCornersRightBank(paint);
    });
    paint.compile(List::SkyCornersLeftBank, [&] {
        selectSkyColour(paint, settings);
        drawSkyCornersLeftBank(paint);
    });
}

void compileWings(Painter& paint) {
    paint.compile(List::AircraftSymbolFill, [&] {
        paint.glDefaultColor();
        for (const int s : kBothSides) {
            paint.fillRect({80 * s, -1}, {30 * s, -7});
            paint.fillRect({30 * s, -7}, {37 * s, -18});
        }
        paint.fillRect({-3, -6}, {3, 0});
    });
    paint.compile(List::AircraftSymbolOutline, [&] {
        paint.Mygllinewidth(2);
        paint.myglColor5f(kWhite);
        paint.glBox({-3, -6}, {3, 0});
        for (const int s : kBothSides) {
            paint.loop({{80 * s, -1},
                        {30 * s, -1},
                        {30 * s, -18},
                        {37 * s, -18},
                        {37 * s, -7},
                        {80 * s, -7}});
        }
    });
}

void compileDeltas(Painter& paint) {
    paint.compile(List::DeltaAircraftSymbol, [&] {
        const std::array<Point, 3> delta{{{-40, -16}, {40, -16}, {0, 0}}};
        drawOpaqueOutline(paint, delta, 1.5);
        for (const Point corner : delta) paint.glLine(corner, {0, -8});
    });
    paint.compile(List::SplitAircraftSymbol, [&] {
        for (const int s : kBothSides)
            drawOpaqueOutline(paint, {{60 * s, -16}, {20 * s, -16}, {0, 0}}, 2);
    });
}

void drawAngleOfAttackDial(Painter& paint) {
    constexpr double kRadius = 16;
    const auto placed = paint.translated({80, 125});
    selectWhite(paint, 2);
    paint.glArc({}, kRadius, -45, 180);
    drawTicks(paint, steps(-45, 180, 45), kRadius, kRadius - 3);
    paint.glRed();
    paint.glArcLine({}, kRadius, 10, 4);
    paint.glWhite();
}

void compileDeviationScales(Painter& paint) {
    constexpr std::array kDots{-60, -30, 30, 60};
    paint.compile(List::GlideslopeDots, [&] {
        for (const int y : kDots) paint.glCircle({90, y}, 4);
        paint.fillRect({84, -1}, {96, 1});
    });
    paint.compile(List::LocaliserDots, [&] {
        for (const int x : kDots) paint.glCircle({x, -90}, 4);
        paint.fillRect({-1, -84}, {1, -96});
    });
    paint.compile(List::ExpandedLocaliserMarks, [&] {
        for (const int x : {-60, 60}) paint.glBox({x - 3, -84}, {x + 3, -96});
        paint.fillRect({-1, -84}, {1, -96});
    });
}

void compileModeFrames(Painter& paint) {
    const auto compileFrame = [&](List list, Point corner, Point opposite) {
        paint.compile(list, [&] {
            paint.Mygllinewidth(2);
            paint.glBox(corner, opposite);
        });
    };
    compileFrame(List::AutopilotStatusFrame, {-19, -48}, {20, -31});
    for (const auto& [tall, shortened, left, right] : kModeFrames) {
        compileFrame(tall, {left, 2}, {right, 18});
        compileFrame(shortened, {left, 6}, {right, 18});
    }
}

}  // namespace

void compileAttitude(Painter& paint, const Cockpit& cockpit) {
    const bool fullWidth = cockpit.display.display787 || cockpit.settings.customerLayout2;
    compileHorizon(paint, cockpit.settings, fullWidth);
    compileWings(paint);
    compileDeltas(paint);
    paint.compile(List::AngleOfAttackDial, [&] { drawAngleOfAttackDial(paint); });
    compileDeviationScales(paint);
    compileModeFrames(paint);
}

}  // namespace zar
