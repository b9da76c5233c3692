// The needles and speed markers of the round instruments, which point along +x, and the bugs on
// their rims, which point down.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

/// A thin shaft with a lance-shaped head, which is at its widest between two places.
struct Lance {
    double wideFrom;
    double wideTo;
    double tip;
};

void drawStandbyNeedle(Painter& paint, bool smooth) {
    selectWhite(paint, 1);
    fillSmoothly(paint, Rect::between({8, -2}, {63, 2}).corners(), smooth);
    fillSmoothly(paint, {{86, 0}, {60, 8}, {60, -8}}, smooth);
}

void drawVerticalSpeedNeedle(Painter& paint, bool smooth) {
    const std::array<Point, 5> outline{{{0, 5}, {62, 5}, {80, 0}, {62, -5}, {0, -5}}};
    selectWhite(paint, 1);
    paint.glCircleFill({}, 5);
    paint.polygon(outline);
    if (smooth) {
        paint.plainColour(Colour::grey(0.7));
        paint.strip(outline);
    }
    paint.glDefaultColor();
    paint.glCircleFill({}, 2);
}

void drawLance(Painter& paint, const Lance& lance, bool smooth) {
    const auto [wideFrom, wideTo, tip] = lance;
    selectWhite(paint, 1);
    paint.fillRect({2, 0.5}, {63, -0.5});
    paint.polygon({{60, 0}, {wideFrom, 4}, {wideTo, 4}, {tip, 0}, {wideTo, -4}, {wideFrom, -4}});
    if (!smooth) return;
    paint.plainColour(Colour::grey(0.9));
    paint.loop({{60, -0.5},
                {2, -0.5},
                {2, 0.5},
                {60, 0.5},
                {wideFrom, 4},
                {wideTo, 4},
                {tip, 0},
                {wideTo, -4},
                {wideFrom, -4}});
}

void drawMaximumSpeedNeedle(Painter& paint, bool smooth) {
    const std::array<Point, 5> outline{{{2, 4}, {86, 4}, {94, 0}, {86, -4}, {2, -4}}};
    selectWhite(paint, 0.5);
    paint.polygon(outline);
    paint.glRed();
    for (const int x : {86, 62, 38, 14})
        paint.glQuad({x, 4}, {x - 10, 4}, {x - 20, -4}, {x - 10, -4});
    paint.glWhite();
    if (!smooth) return;
    paint.plainColour(Colour::grey(0.8));
    paint.loop(outline);
}

void drawSpeedMarker(Painter& paint, double halfWidth, Point shoulder) {
    const std::array<Point, 5> outline{
        {{94, 0}, shoulder, {108, halfWidth}, {108, -halfWidth}, {shoulder.x, -shoulder.y}}};
    paint.Mygllinewidth(1);
    paint.polygon(outline);
    paint.plainColour(Colour::grey(0.4));
    paint.loop(outline);
    paint.plainColour(Colour::grey(0.7));
    paint.glLine({108, 0}, {94, 0});
}

void drawOrangeBug(Painter& paint) {
    const std::array<Point, 11> outline{{{0, 3},
                                         {6, 3},
                                         {6, -3},
                                         {4, -4},
                                         {2, -6},
                                         {1, -8},
                                         {-1, -8},
                                         {-2, -6},
                                         {-4, -4},
                                         {-6, -3},
                                         {-6, 3}}};
    paint.myglColor5f({1, 0.5, 0});
    paint.polygon(outline);
    paint.myglColor5f({0.8, 0.4, 0});
    paint.Mygllinewidth(1.2);
    paint.loop(outline);
    paint.glLine({0, -8}, {0, 3});
}

void drawPointerTip(Painter& paint, const Colour& ridge) {
    const Colour flank{ridge.red / 2, ridge.green / 2, ridge.blue / 2};
    for (const int s : kBothSides) {
        paint.shadedPolygon(
            {{{0, 3}, ridge}, {{0, -10}, ridge}, {{2 * s, -6}, flank}, {{2 * s, 3}, flank}});
    }
}

void compileBugs(Painter& paint) {
    paint.compile(List::OrangeDialBug, [&] { drawOrangeBug(paint); });
    paint.compile(List::DialBug737, [&] {
        paint.Mygllinewidth(1.2);
        for (const int s : kBothSides)
            paint.outlinedPolygon({{6 * s, 3}, {6 * s, -3}, {s, -10}, {s, 3}});
    });
    paint.compile(List::GreenPointerTip, [&] {
        drawPointerTip(paint, {0, 1, 0});
        paint.myglColor5f({0, 0.6, 0});
    });
    paint.compile(List::YellowPointerTip, [&] {
        drawPointerTip(paint, {1, 1, 0});
        paint.myglColor5f({0.9, 0.9, 0.1});
    });
    paint.compile(List::WhiteSpeedMarker, [&] {
        paint.glWhite();
        drawSpeedMarker(paint, 3, {98, 3});
    });
    paint.compile(List::YellowSpeedMarker, [&] {
        paint.glYellow();
        drawSpeedMarker(paint, 6, {102, 3.5});
    });
}

}  // namespace

void compileNeedles(Painter& paint, const Settings& settings) {
    const bool smooth = settings.qualityHi;
    paint.compile(List::StandbyNeedle, [&] { drawStandbyNeedle(paint, smooth); });
    paint.compile(List::VerticalSpeed737Needle, [&] { drawVerticalSpeedNeedle(paint, smooth); });
    paint.compile(List::Needle767, [&] { drawLance(paint, {65, 81, 86}, smooth); });
    paint.compile(List::Needle737, [&] { drawLance(paint, {63, 78, 92}, smooth); });
    paint.compile(List::MaximumSpeedNeedle, [&] { drawMaximumSpeedNeedle(paint, smooth); });
    compileBugs(paint);
}

}  // namespace zar
