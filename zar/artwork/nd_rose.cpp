// The navigation display's full compass rose. Bearing pointers point along +x.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

constexpr double kRadius = 133;
constexpr double kPointerStretch = 1.1;
constexpr Point kHeadShift{13, 0};

constexpr CompassLabels kLabels{
    .radius = 110, .size = 14, .leadOneDigit = 4, .leadTeens = 9, .leadFromTwenty = 8};

void compileCard(Painter& paint, bool north360) {
    paint.compile(List::RoseCard, [&] {
        drawCompassTicks(paint, kRadius, 12, 5, North::Twice);
        drawCompassLabels(paint, kLabels, north360);
    });
    paint.compile(List::RoseWithoutLabels, [&] {
        paint.myglColor5f(Colour::grey(0.8));
        // As the card it stands in for, round to north again.
        drawTicks(paint, steps(0, 360, 10), kRadius, kRadius - 12);
    });
    paint.compile(List::RoseHeadingPointer, [&] {
        selectWhite(paint, 2);
        paint.loop({{-7, 148}, {0, 134}, {7, 148}});
    });
    paint.compile(List::RoseHeadingBug, [&] {
        drawHeadingBug(
            paint,
            {.innerRadius = 134, .outerRadius = 143, .halfAngle = 2.6, .notchHalfAngle = 1.7});
        paint.Mygllinewidth(1);
    });
    paint.compile(List::RoseHeadingLine, [&] {
        paint.glMagenta();
        paint.Mygllinewidth(2);
        drawDashesUp(paint, steps(0, 118, 11.8), 5.9);
    });
}

void compileAircraft(Painter& paint) {
    paint.compile(List::RoseAircraft, [&] {
        selectWhite(paint, 2);
        for (const int s : kBothSides) {
            paint.strip({{5 * s, 20}, {5 * s, -20}, {10 * s, -20}});
            paint.glLine({5 * s, 0}, {25 * s, 0});
        }
    });
    paint.compile(List::CentredMapAircraft, [&] {
        paint.Mygllinewidth(2);
        // Twice over, a smoothed line stands out more.
        for (int pass = 0; pass < 2; ++pass) paint.loop({{0, 0}, {-6, -15}, {6, -15}});
        paint.glLightGrey();
        for (const int up : {1, -1})
            paint.lines({{0, 134 * up}, {0, 26.8 * up}, {-5, 67 * up}, {5, 67 * up}});
    });
}

void compileCourse(Painter& paint) {
    paint.compile(List::RoseCoursePointer, [&] {
        drawDeviationDots(paint, 2, 4);
        paint.loop({{-4, 50},
                    {4, 50},
                    {4, 60},
                    {10, 60},
                    {10, 67},
                    {4, 67},
                    {4, 120},
                    {0, 125},
                    {-4, 120},
                    {-4, 67},
                    {-10, 67},
                    {-10, 60},
                    {-4, 60}});
        paint.loop({{-4, -50}, {4, -50}, {4, -120}, {0, -125}, {-4, -120}});
    });
    paint.compile(List::RoseDeviationBar, [&] {
        paint.glMagenta();
        paint.glBox({-4, -48}, {4, 48});
    });
}

void drawSingleTail(Painter& paint, double innerEnd) {
    paint.lines({{-128, 12}, {-124, 0}, {-128, -12}, {-124, 0}, {-128, 0}, {innerEnd, 0}});
}

void drawSingleHead(Painter& paint, double innerEnd) {
    const auto shifted = paint.translated(kHeadShift);
    paint.strip({{115, 5}, {120, 0}, {115, -5}});
    paint.lines({{82.5, -10}, {82.5, 10}, {120, 0}, {innerEnd, 0}});
}

void drawPointerLabel(Painter& paint, std::string_view text, double radius) {
    const auto along = paint.rotated(-90);
    paint.glTextCenter(text, {0, radius}, 14);
    paint.rawLineWidth(2);
}

void drawFmsPointer(Painter& paint) {
    {
        const auto stretched = paint.scaled(kPointerStretch, 1);
        drawSingleTail(paint, -43);
        drawSingleHead(paint, 60);
        const auto shifted = paint.translated(kHeadShift);
        paint.glLine({30, 0}, {43, 0});
    }
    // The head's move outlasts the stretch, and the list: the label and the deviation bar that
    // its callers draw next stand 14.3 units along the pointer.
    paint.translate(kHeadShift * kPointerStretch);
}

void drawDesiredTrackPointer(Painter& paint) {
    const auto stretched = paint.scaled(kPointerStretch, 1);
    {
        const Scope dashes = paint.dashed();
        drawSingleTail(paint, -43);
        paint.translate(kHeadShift);
        paint.glLine({115, 0}, {60, 0});
    }
    paint.strip({{110, 5}, {115, 0}, {110, -5}});
}

void compileBearingPointers(Painter& paint) {
    paint.compile(List::RoseBearingPointer1, [&] {
        paint.Mygllinewidth(3);
        const auto stretched = paint.scaled(kPointerStretch, 1);
        drawSingleTail(paint, -85);
        drawSingleHead(paint, 80);
    });
    paint.compile(List::RoseBearingPointer2, [&] {
        paint.Mygllinewidth(2);
        const auto stretched = paint.scaled(kPointerStretch, 1);
        drawDoublePointer(paint,
                          {.halfWidth = 5, .tipX = 120, .tailShift = 0, .headShift = kHeadShift.x});
    });
    paint.compile(List::RoseFmsPointer, [&] {
        drawFmsPointer(paint);
        drawPointerLabel(paint, "FMS", 70);
    });
    paint.compile(List::RoseDesiredTrackPointer, [&] {
        drawDesiredTrackPointer(paint);
        // Moved with the head, the label clears the rose's ticks and stands on the tip.
        const auto withHead = paint.translated(kHeadShift * kPointerStretch);
        drawPointerLabel(paint, "DT", 125);
    });
}

}  // namespace

void compileNdRose(Painter& paint, const Settings& settings) {
    compileCard(paint, settings.north360);
    compileAircraft(paint);
    compileCourse(paint);
    compileBearingPointers(paint);
}

}  // namespace zar
