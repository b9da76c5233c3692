// The navigation display's compass arc, its masks and its information layer.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

constexpr double kRadius = 252;

// The bearing pointers are the rose's, with their ends moved out to the arc.
constexpr double kTailShift = -118;
constexpr double kHeadShift = 131;

constexpr CompassLabels kLabels{
    .radius = 220, .size = 15, .leadOneDigit = 5, .leadTeens = 8, .leadFromTwenty = 7};

void drawArcLine(Painter& paint) { paint.glArc({}, kRadius, 300, 420, 2); }

void compileArc(Painter& paint, const Settings& settings) {
    paint.compile(List::ArcTicks, [&] {
        paint.myglColor5f(Colour::grey(0.8));
        drawCompassTicks(paint, kRadius, 20, 10, North::Twice);
    });
    paint.compile(List::ArcLabels, [&] {
        paint.myglColor5f(Colour::grey(0.8));
        drawCompassLabels(paint, kLabels, settings.north360);
    });
    paint.compile(List::DimArcLine, [&] {
        paint.glDWhite();
        drawArcLine(paint);
    });
    paint.compile(List::WhiteArcLine, [&] {
        selectWhite(paint, 2);
        drawArcLine(paint);
    });
    paint.compile(List::PlanArcAndNorth, [&] {
        paint.glWhite();
        drawArcLine(paint);
        fillSmoothly(paint, {{132, 70}, {135, 75}, {138, 70}}, settings.qualityHi);
        paint.glLine({135, 70}, {135, 50});
        paint.glText("N", {132, 80}, 10);
    });
}

void compileMasks(Painter& paint) {
    paint.compile(List::OutsideArcMask, [&] {
        constexpr double kInner = kRadius + 1;
        constexpr double kOuter = 400;
        paint.glDefaultColor();
        for (const double angle : steps(300, 420, 5)) {
            paint.glQuad(compassPoint(kInner, angle), compassPoint(kOuter, angle),
                         compassPoint(kOuter, angle + 5), compassPoint(kInner, angle + 5));
        }
    });
    paint.compile(List::OutsideSectorMask, [&] {
        paint.glDefaultColor();
        fillBetween(paint, {}, 300, steps(80, 280, 10));
    });
}

void compileHeading(Painter& paint) {
    paint.compile(List::ArcHeadingPointer, [&] {
        selectWhite(paint, 2);
        paint.loop({{-7, 268}, {0, 254}, {7, 268}});
    });
    paint.compile(List::ArcHeadingBug, [&] {
        drawHeadingBug(
            paint,
            {.innerRadius = 252.5, .outerRadius = 263, .halfAngle = 1.9, .notchHalfAngle = 1.2});
        paint.Mygllinewidth(1);
    });
    paint.compile(List::ArcHeadingLine, [&] {
        paint.glMagenta();
        paint.Mygllinewidth(2);
        drawDashesUp(paint, steps(0, 225, 25), 12.5);
    });
}

void compileCourse(Painter& paint) {
    paint.compile(List::ArcCoursePointer, [&] {
        drawDeviationDots(paint, 1.5, 5);
        paint.glBox({-3, 20}, {3, 40});
        paint.loop({{-3, -20}, {3, -20}, {3, -40}, {0, -45}, {-3, -40}});
        paint.glMagenta();
        paint.glLine({0, -45}, {0, -kRadius});
        drawDashesUp(paint, steps(40, 215, 25), 10);
    });
    paint.compile(List::ArcDeviationBar, [&] { paint.glBox({-3, -19}, {3, 19}); });
    paint.compile(List::ArcDeviationBarFilled, [&] { paint.fillRect({-3, -19}, {3, 19}); });
}

void compileBearingPointers(Painter& paint) {
    paint.compile(List::ArcBearingPointer1, [&] {
        const auto tail = paint.translated({kTailShift, 0});
        paint.strip({{-127.5, -10}, {-123.5, 0}, {-127.5, 10}});
        paint.glLine({-130, 0}, {-86, 0});
        paint.strip({{-91, -5}, {-86, 0}, {-91, 5}});

        paint.translate({kHeadShift - kTailShift, 0});
        paint.lines({{82.5, -10}, {82.5, 10}, {126, 0}, {80, 0}});
        paint.strip({{123, 4}, {127, 0}, {123, -4}});
    });
    paint.compile(List::ArcBearingPointer2, [&] {
        drawDoublePointer(
            paint, {.halfWidth = 4, .tipX = 126, .tailShift = kTailShift, .headShift = kHeadShift});
    });
}

void compileInformation(Painter& paint) {
    paint.compile(List::WindArrow, [&] {
        selectWhite(paint, 2);
        paint.glLine({0, -13}, {0, 10});
        paint.loop({{-2, 10}, {2, 10}, {0, 13}});
    });
    paint.compile(List::VerticalDeviationScale, [&] {
        selectWhite(paint, 1.5);
        const auto raised = paint.translated({0, 15});
        for (const int y : {70, 50, 10, -10}) paint.glCircle({146, y}, 3);
        paint.fillRect({141, 29}, {151, 31});
    });
    paint.compile(List::SpeedCaptions, [&] {
        paint.myglColor5f(Colour::grey(0.6));
        paint.glText("GS", {-150, 170}, 12);
        paint.glText("TAS", {-108, 170}, 12);
        paint.myglColor5f({0, 0.6, 0});
    });
}

}  // namespace

void compileNdArc(Painter& paint, const Settings& settings) {
    compileArc(paint, settings);
    compileMasks(paint);
    compileHeading(paint);
    compileCourse(paint);
    compileBearingPointers(paint);
    compileInformation(paint);
}

}  // namespace zar
