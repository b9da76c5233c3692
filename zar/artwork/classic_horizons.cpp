// The attitude indicators of the standby cluster and the classic panels.

#include <algorithm>

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"
#include "zar/draw/palette.h"

namespace zar {
namespace {

constexpr Point kMaskCorner{200, 200};

/// Covers two quarters outside a circle: the upper ones, or after half a turn the lower ones.
void drawHalfMask(Painter& paint, double radius, double turn) {
    for (const double quarter : {0, 90}) {
        const auto turned = paint.rotated(turn + quarter);
        fillBetween(paint, kMaskCorner, radius, steps(0, 90, 10));
    }
}

void drawSkyAndGroundMask(Painter& paint, const Settings& settings, double radius) {
    selectSkyColour(paint, settings);
    drawHalfMask(paint, radius, 0);
    selectGroundColour(paint, settings);
    drawHalfMask(paint, radius, 180);
}

void drawSmoothMask(Painter& paint, double radius) {
    const std::vector<double> angles = steps(0, 90, 5);
    const std::vector<Point> rim = pointsAt(radius, angles);
    paint.glDefaultColor();
    for (const double turn : allRound(90)) {
        const auto turned = paint.rotated(turn);
        fillBetween(paint, kMaskCorner, radius, angles);
    }
    for (const double turn : allRound(90)) {
        const auto turned = paint.rotated(turn);
        paint.strip(rim);
        for (const Point point : rim) paint.glLine(point, kMaskCorner);
    }
}

void compileMasks(Painter& paint, const Settings& settings) {
    paint.compile(List::StandbyHorizonMask, [&] {
        paint.glDefaultColor();
        for (const double turn : {0, 180}) drawHalfMask(paint, 130, turn);
    });
    paint.compile(List::SkyAndGroundMask, [&] { drawSkyAndGroundMask(paint, settings, 130); });
    paint.compile(List::ClassicHorizonMask, [&] {
        drawSkyAndGroundMask(paint, settings, 120);
        drawSmoothMask(paint, 100);
    });
    paint.compile(List::ClassicHorizonMaskWithBars, [&] {
        paint.call(List::ClassicHorizonMask);
        for (const int s : kBothSides) paint.fillRect({85 * s, 90}, {100 * s, -90});
    });
}

void drawStandbyHorizon(Painter& paint, const Settings& settings) {
    selectSkyColour(paint, settings, Horizon::Standby);
    paint.fillRect({-150, 0}, {150, 600});
    selectGroundColour(paint, settings, Horizon::Standby);
    paint.fillRect({-150, 0}, {150, -600});
    selectWhite(paint, 1.5);
    drawPitchLines(paint);
    drawPitchLabels(paint);
    drawPitchChevrons(paint);
}

void drawClassicBankScale(Painter& paint) {
    // The scale outlasts the list; its callers restore the transform.
    paint.scale(1.1, 1.1, 0);
    selectWhite(paint, 1.5);
    drawBankTicks(paint, 7);
    drawBankZero(paint, {0, 90});
}

void draw767Scales(Painter& paint) {
    selectWhite(paint, 1.2);
    for (const double y : {122.3, 112.5, 94.3, 84.4}) paint.glCircle({90.4, y}, 1.5);
    paint.glBox({87.6, 104.5}, {93.6, 102.1});
    paint.glBox({28.0, 49.2}, {30.6, 42.9});
    paint.glBox({13.7, 48.2}, {16.6, 45.3});
    paint.glBox({41.8, 48.2}, {44.7, 45.3});
}

void drawFastSlowScale(Painter& paint) {
    const auto diamond = [&](double y, double halfWidth, double halfHeight) {
        const auto placed = paint.translated({-31, y});
        paint.loop({{0, halfHeight}, {halfWidth, 0}, {0, -halfHeight}, {-halfWidth, 0}});
    };
    for (int pass = 0; pass < 2; ++pass) diamond(103.3, 3, 5);
    diamond(79.3, 2, 3);
    diamond(127.3, 2, 3);
    paint.glText("GS", {-33.7, 145.4}, 7);
    paint.glText("F", {-32.5, 131}, 7);
    paint.glText("S", {-32.5, 71.5}, 7);
}

void draw737Scale(Painter& paint, double turn, double outwards) {
    const auto placed = paint.rotated(turn).translated({outwards, 0});
    for (const int y : {50, 25, -25, -50}) paint.glCircle({100, y}, 3);
    paint.glBox({95, -3}, {105, 3});
}

void compileScales(Painter& paint, int minIAS) {
    paint.compile(List::ClassicBankScale, [&] { drawClassicBankScale(paint); });
    paint.compile(List::Horizon767Scales, [&] { draw767Scales(paint); });
    paint.compile(List::Horizon767ScalesWithSpeed, [&] {
        draw767Scales(paint);
        drawFastSlowScale(paint);
    });
    paint.compile(List::ClassicSpeedTicks, [&] {
        paint.Mygllinewidth(1.2);
        for (int knots = std::max(minIAS, 0) / 10 * 10; knots <= 200; knots += 10) {
            paint.glLine({-30, knots}, {-35, knots});
        }
    });
    paint.compile(List::Horizon737Scales, [&] {
        selectWhite(paint, 1.5);
        draw737Scale(paint, 0, 10);
        draw737Scale(paint, -90, 20);
    });
}

}  // namespace

void compileClassicHorizons(Painter& paint, const Settings& settings) {
    paint.compile(List::StandbyHorizon, [&] { drawStandbyHorizon(paint, settings); });
    compileMasks(paint, settings);
    compileScales(paint, settings.minIAS);
}

}  // namespace zar
