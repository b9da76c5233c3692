#include "zar/artwork/builders.h"

#include <cstdlib>
#include <string>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"

namespace zar {
namespace {

constexpr double pitchLineHalfLength(int line) {
    if (line == 0) return 150;
    if (line % 4 == 0) return 35;
    return line % 2 == 0 && line != 14 ? 20 : 10;
}

struct PitchLabel {
    const char* text;
    double above;
    double below;
};
constexpr std::array<PitchLabel, 3> kPitchLabels{
    {{"10", 44.4, -52.8}, {"20", 92.4, -98.4}, {"30", 140.4, -146.4}}};

std::string hundredsText(int feet) { return formatNumber(feet % 1000, "000"); }

}  // namespace

std::vector<double> steps(double first, double last, double step) {
    constexpr double kRoundingSlack = 1e-9;
    const int lastIndex = floorToInt((last - first) / step + kRoundingSlack);
    std::vector<double> values;
    for (int i = 0; i <= lastIndex; ++i) values.push_back(first + i * step);
    return values;
}

std::vector<double> allRound(double step) { return steps(0, 360 - step, step); }

std::vector<Point> pointsAt(double radius, Several<double> angles) {
    std::vector<Point> points;
    for (const double angle : angles) points.push_back(compassPoint(radius, angle));
    return points;
}

void drawTicks(Painter& paint, Several<double> angles, double from, double to) {
    std::vector<Point> ends;
    for (const Point outwards : pointsAt(1, angles))
        ends.insert(ends.end(), {outwards * from, outwards * to});
    paint.lines(ends);
}

void drawCompassTicks(Painter& paint, double radius, double longTick, double shortTick,
                      North north) {
    const double lastTen = north == North::Twice ? 360 : 350;
    drawTicks(paint, steps(0, lastTen, 10), radius, radius - longTick);
    drawTicks(paint, steps(5, 355, 10), radius, radius - shortTick);
}

void drawCompassLabels(Painter& paint, const CompassLabels& style, bool north360) {
    for (int angle = 0; angle < 360; angle += 30) {
        const int tens = angle == 0 && north360 ? 36 : angle / 10;
        double lead = style.leadOneDigit;
        if (tens >= 10) lead = tens < 20 ? style.leadTeens : style.leadFromTwenty;
        paint.glTextRotated(std::to_string(tens), style.radius, {lead, 0}, angle, style.size);
    }
}

void drawHeadingBug(Painter& paint, const HeadingBug& bug) {
    const auto inner = [&](double angle) { return compassPoint(bug.innerRadius, angle); };
    const auto outer = [&](double angle) { return compassPoint(bug.outerRadius, angle); };
    paint.glMagenta();
    paint.Mygllinewidth(2);
    std::vector<Point> outline{
        inner(-bug.halfAngle),     outer(-bug.halfAngle), outer(-bug.notchHalfAngle), inner(0),
        outer(bug.notchHalfAngle), outer(bug.halfAngle),  inner(bug.halfAngle)};
    if (bug.baseThroughTip) outline.push_back(inner(0));
    paint.loop(outline);
}

void drawDeviationDots(Painter& paint, double linePixels, double degreesPerSide) {
    paint.glWhite();
    paint.rawLineWidth(linePixels);
    for (const int x : {-60, -30, 30, 60}) paint.glCircleStep({x, 0}, 4, degreesPerSide);
}

void drawDoublePointer(Painter& paint, const DoublePointer& pointer) {
    const auto [half, tipX, tailShift, headShift] = pointer;
    const auto tail = paint.translated({tailShift, 0});
    for (const int up : {1, -1}) {
        paint.strip({{-120, 0}, {-120, half * up}, {-124, 12 * up}, {-132, 12 * up}, {-128, 0}});
    }
    paint.glLine({-128, 0}, {-120, 0});
    paint.loop({{-85, 0}, {-90, -half}, {-120, -half}, {-120, half}, {-90, half}});

    paint.translate({headShift - tailShift, 0});
    paint.loop({{80, -10},
                {80, 10},
                {85, 10},
                {85, half},
                {tipX - 5, half},
                {tipX, 0},
                {tipX - 5, -half},
                {85, -half},
                {85, -10}});
}

void fillBetween(Painter& paint, Point corner, double radius, Several<double> angles) {
    std::vector<Point> fan = pointsAt(radius, angles);
    fan.insert(fan.begin(), corner);
    paint.polygon(fan);
}

void selectWhite(Painter& paint, double width) {
    paint.glWhite();
    paint.Mygllinewidth(width);
}

void fillSmoothly(Painter& paint, Points corners, bool smooth) {
    paint.polygon(corners);
    if (smooth) paint.loop(corners);
}

void drawOpaqueOutline(Painter& paint, Points corners, double width) {
    paint.glDefaultColor();
    paint.polygon(corners);
    selectWhite(paint, width);
    paint.loop(corners);
}

void drawDashesUp(Painter& paint, Several<double> starts, double length) {
    for (const double y : starts) paint.glLine({0, y}, {0, y + length});
}

void drawPitchLines(Painter& paint) {
    constexpr double kUnitsPerLine = 12;  // 2.5 degrees
    for (int line = -15; line <= 15; ++line) {
        const double half = pitchLineHalfLength(std::abs(line));
        paint.glLine({-half, line * kUnitsPerLine}, {half, line * kUnitsPerLine});
    }
}

void drawPitchLabels(Painter& paint) {
    for (const auto& [text, above, below] : kPitchLabels) {
        for (const double x : {40, -54}) {
            paint.glText(text, {x, above}, 14);
            paint.glText(text, {x, below}, 14);
        }
    }
}

void drawPitchChevrons(Painter& paint) {
    for (const int base : {-240, -170, 170, 240}) {
        paint.strip({{-20, base}, {0, base + 60 * sign(base)}, {20, base}});
    }
}

void drawBankTicks(Painter& paint, double lengthAtSixty) {
    drawTicks(paint, {-45, -20, -10, 10, 20, 45}, 90, 97);
    drawTicks(paint, {-30, 30}, 90, 105);
    drawTicks(paint, {-60, 60}, 90, 90 + lengthAtSixty);
}

void drawBankZero(Painter& paint, Point tip) {
    paint.rawLineWidth(1);
    paint.glTriangle(tip, tip + Point{-6, 8}, tip + Point{6, 8});
}

void drawAltitudeStrip(Painter& paint, const AltitudeStrip& strip) {
    constexpr int kHighestFeet = 1500;
    constexpr double kMinusX = 19.9;
    for (int feet = strip.lowestFeet; feet <= kHighestFeet; feet += 100) {
        const double y = feet / strip.feetPerUnit;
        paint.glLine({0, y}, {7, y});
    }
    for (int feet = strip.lowestFeet; feet <= kHighestFeet; feet += 200) {
        const double y = feet / strip.feetPerUnit - 5;
        if (feet < 0 && strip.signedBelowZero) {
            paint.glText("-" + hundredsText(-feet), {kMinusX, y}, 14);
        } else {
            paint.glText(hundredsText(feet + 1000), {strip.labelX, y}, 14);
        }
    }
}

void drawRadioAltitudeStrip(Painter& paint) {
    for (int feet = 0; feet <= 2800; feet += 100) paint.glLine({0, feet}, {10, feet});
    for (int feet = 0; feet <= 500; feet += 10) paint.glLine({0, feet}, {6, feet});
    for (int feet = 0; feet <= 2500; feet += feet < 300 ? 50 : 100) {
        paint.glText(formatNumber(feet, "000"), {feet < 1000 ? 25 : 17, feet - 5}, 16);
    }
}

}  // namespace zar
