// The engine displays and the EICAS block.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

constexpr double kDialRadius = 30;

struct Caption {
    const char* text;
    Point start;
    double size = 10;
};
constexpr std::array<Caption, 8> kSecondaryCaptions{{
    {"N", {-55, 50}},
    {"2", {-49, 46}, 8},
    {"OIL", {-57, -10}},
    {"PRESS", {-63, -19}},
    {"OIL", {-57, -60}},
    {"TEMP", {-60, -69}},
    {"OIL QTY", {-66, -99}},
    {"VIB", {-57, -135}},
}};

void drawSmallDial(Painter& paint, Point readoutCorner, Point readoutOpposite) {
    paint.Mygllinewidth(1.5);
    paint.glArc({}, kDialRadius, 90, 300, 5);
    paint.glBox(readoutCorner, readoutOpposite);
}

void compileSmallDials(Painter& paint) {
    paint.compile(List::N2Dial, [&] {
        drawSmallDial(paint, {0, 2}, {43, 16});
        paint.glArcLine({}, kDialRadius, 300, 5);
    });
    paint.compile(List::FuelFlowDial, [&] {
        drawSmallDial(paint, {2, 2}, {40, 15});
        drawTicks(paint, steps(90, 300, 35), kDialRadius - 3, kDialRadius);
        paint.Mygllinewidth(1);
    });
    paint.compile(List::FuelQuantityTicks, [&] {
        paint.Mygllinewidth(1.5);
        drawTicks(paint, steps(240, 480, 20), 19, 25);
    });
}

void drawControlPositionFrame(Painter& paint) {
    paint.glDefaultColor();
    paint.fillRect({-20, -122}, {50, -35});
    paint.glWhite();
    for (const double along : steps(-30, 30, 3)) {
        paint.dots({{15, along - 50}, {along - 25, -80}, {along - 25, -115}});
    }
}

void drawFlapsDownwards(Painter& paint, double letterPitch) {
    Point start{2, 43};
    for (const char* letter : {"F", "L", "A", "P", "S"}) {
        paint.glText(letter, start, 9);
        start.y -= letterPitch;
    }
}

void compileFlapBars(Painter& paint) {
    paint.compile(List::FlapBarFilled, [&] {
        paint.glWhite();
        drawFlapsDownwards(paint, 10);
        paint.fillRect({10, -10}, {20, 60});
        paint.glBlue();
        paint.fillRect({11, -9}, {19, 59});
    });
    paint.compile(List::FlapBarOutline, [&] {
        paint.glBlue();
        drawFlapsDownwards(paint, 9);
        selectWhite(paint, 2);
        paint.glBox({10, -10}, {20, 60});
        paint.Mygllinewidth(1);
    });
}

void drawSecondaryEnginePage(Painter& paint) {
    for (const auto& [text, start, size] : kSecondaryCaptions) paint.glText(text, start, size);

    selectWhite(paint, 2);
    for (const int left : {-115, -15}) paint.glBoxWH({left, 22, 32, 15});    // N2
    for (const int left : {-102, -15}) paint.glBoxWH({left, -101, 17, 15});  // oil quantity
    for (const int y : {0, -50, -120}) {  // oil pressure, oil temperature, vibration
        for (const int left : {-109, -15}) paint.glBoxWH({left, y - 20, 24, 15});
        for (const int x : {-80, -20}) paint.glLine({x, y - 30}, {x, y + 5});
    }
    paint.Mygllinewidth(1);
}

void drawEngineAlertFrames(Painter& paint) {
    paint.Mygllinewidth(1.5);
    paint.myglColor5f({0.3, 0.3, 0.5});
    for (const int left : {24, 90}) {
        const Rect frame{left, 55, 61, 60};
        paint.glBoxWH(frame);
        for (const int y : {75, 95}) paint.glLine({frame.left, y}, {frame.right(), y});
    }
    paint.Mygllinewidth(1);
    paint.fillRect({43, 116}, {65, 123});
    paint.fillRect({110, 116}, {131, 123});
    paint.glLightBlue();
    paint.glTextCenter("ENG 1", {54, 119.5}, 8);
    paint.glTextCenter("ENG 2", {120, 119.5}, 8);
}

}  // namespace

void compileEngines(Painter& paint) {
    compileSmallDials(paint);
    compileFlapBars(paint);
    paint.compile(List::ControlPositionFrame, [&] { drawControlPositionFrame(paint); });
    paint.compile(List::SecondaryEnginePage, [&] { drawSecondaryEnginePage(paint); });
    paint.compile(List::EngineAlertFrames, [&] { drawEngineAlertFrames(paint); });
}

}  // namespace zar
