// The faces of the standby and classic instruments: altimeters, clock, compass cards, radio
// altitude.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"
#include "zar/base/angles.h"

namespace zar {
namespace {

struct AltimeterFace {
    List list;
    bool hub;
    double majorTickFrom;
    double digitSize;
    double digitRadius;
    Point digitOffset;
};
constexpr std::array<AltimeterFace, 3> kAltimeters{{
    {List::StandbyAltimeterDial, true, 80, 20, 70, {-5, -5}},
    {List::Altimeter767Dial, true, 80, 16, 73, {-4, -5}},
    {List::Altimeter737Dial, false, 83, 22, 73, {-6, -8}},
}};

constexpr CompassLabels cardLabels(double size) {
    return {.radius = 110, .size = size, .leadOneDigit = 4, .leadTeens = 15, .leadFromTwenty = 15};
}

/// A fan of 15-degree triangles from the centre, round to north again; if `smooth`, each one
/// outlined, so the first segment of the rim is stroked twice.
void drawHubDisc(Painter& paint, double radius, bool smooth) {
    std::vector<Point> fan;
    for (const double angle : steps(0, 360, 15)) {
        fan.insert(fan.end(), {{}, compassPoint(radius, angle), compassPoint(radius, angle + 15)});
    }
    paint.triangles(fan);
    if (!smooth) return;
    for (std::size_t corner = 0; corner < fan.size(); corner += 3) {
        paint.loop({fan[corner], fan[corner + 1], fan[corner + 2]});
    }
}

void drawHub(Painter& paint, bool smooth) {
    paint.glWhite();
    drawHubDisc(paint, 9, smooth);
    paint.glDefaultColor();
    drawHubDisc(paint, 6, smooth);
}

void drawAltimeter(Painter& paint, const AltimeterFace& face, bool smooth) {
    if (face.hub) drawHub(paint, smooth);
    selectWhite(paint, 2);
    drawTicks(paint, allRound(36), face.majorTickFrom, 95);
    paint.Mygllinewidth(1);
    drawTicks(paint, allRound(7.2), 90, 95);
    for (int digit = 0; digit <= 9; ++digit) {
        const Point start = compassPoint(face.digitRadius, 36 * digit) + face.digitOffset;
        paint.glText(std::to_string(digit), start, face.digitSize);
    }
}

void drawClockFace(Painter& paint) {
    selectWhite(paint, 2);
    drawTicks(paint, allRound(30), 90, 103);
    paint.Mygllinewidth(1);
    drawTicks(paint, allRound(6), 90, 95);
    for (int second = 10; second <= 60; second += 10) {
        paint.glTextCenter(std::to_string(second), compassPoint(73, 6 * second), 24);
    }
    paint.glCircleFill({}, 4);
    paint.glRectRound({-40, 30}, {40, 60}, 3);
    paint.glRectRound({-40, -30}, {40, -60}, 3);
    paint.glText("DAY           MON/YEAR", {-36, 62}, 7);
    paint.glTextCenter("GMT", {0, 18}, 14);
    paint.glTextCenter("ET/CHR", {0, -20}, 14);
}

void compileCompassCards(Painter& paint, bool north360) {
    paint.compile(List::RmiCard, [&] {
        paint.Mygllinewidth(1);
        drawCompassTicks(paint, 153, 14, 8);
        drawCompassLabels(paint, cardLabels(28), north360);
    });
    paint.compile(List::Hsi737Card, [&] {
        paint.glDefaultColor();
        paint.glCircleFill({}, 80);
        selectWhite(paint, 1);
        drawCompassTicks(paint, 80, 14, 8);
        const auto halved = paint.scaled(0.5);
        drawCompassLabels(paint, cardLabels(26), north360);
    });
}

void drawRadioAltitude767(Painter& paint) {
    paint.myglColor5f(kBlack);
    paint.fillRect({0, 0}, {50, 3000});
    paint.glDefaultColor();
    paint.fillRect({0, -200}, {50, 0});

    paint.myglColor5f({0.9, 0.6, 0});
    paint.Mygllinewidth(1);
    for (int y = -150; y <= -10; y += 20)
        paint.outlinedPolygon({{-10, y}, {50, y + 50}, {60, y + 50}, {0, y}});

    paint.myglColor5f({0, 0.6, 0});
    paint.fillRect({0, 0}, {50, 500});
    paint.myglColor5f({0, 0.8, 0.2});
    paint.polygon({{10, 0}, {50, 0}, {50, 200}});
    paint.glDWhite();
    drawRadioAltitudeStrip(paint);
}

void drawSquareCase(Painter& paint) {
    paint.plainColour(Colour::grey(0.4));
    paint.fillRect({-110, -110}, {110, 110});
    paint.glDefaultColor();
    for (const double turn : allRound(90)) {
        const auto corner = paint.rotated(turn);
        paint.polygon({{110, 110}, {85, 110}, {110, 85}});
    }
    paint.glCircleFill({}, 108);
}

void drawGlassLighting(Painter& paint) {
    constexpr double kAlpha = 0.3;
    const auto rim = [](double angle, double shine) {
        const double level = shine / 3 - 0.3;
        return ShadedPoint{compassPoint(38, angle), {level, level, level, kAlpha}};
    };
    for (const double angle : allRound(10)) {
        paint.shadedPolygon({rim(angle, MySin(angle + 225) + 0.5),
                             rim(angle + 10, MySin(angle + 230) + 0.51),
                             {{-10, -10}, {1, 0.3, 0.3, kAlpha}}});
    }
}

}  // namespace

void compileDials(Painter& paint, const Settings& settings) {
    for (const AltimeterFace& face : kAltimeters) {
        paint.compile(face.list, [&] { drawAltimeter(paint, face, settings.qualityHi); });
    }
    paint.compile(List::StandbyNeedleHub, [&] {
        paint.Mygllinewidth(1);
        drawHub(paint, settings.qualityHi);
    });
    compileCompassCards(paint, settings.north360);
    paint.compile(List::ClockFace, [&] { drawClockFace(paint); });
    paint.compile(List::RadioAltitude767Scale, [&] { drawRadioAltitude767(paint); });
    paint.compile(List::SquareInstrumentCase, [&] { drawSquareCase(paint); });
    paint.compile(List::GlassLighting, [&] { drawGlassLighting(paint); });
}

}  // namespace zar
