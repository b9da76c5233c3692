// The scales of the head-up display.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

constexpr std::array kHeadingLabels{"N", "3",  "6",  "E", "12", "15",
                                    "S", "21", "24", "W", "30", "33"};

void drawHeadingCard(Painter& paint) {
    paint.Mygllinewidth(1.5);
    drawTicks(paint, allRound(10), 153, 139);
    double angle = 0;
    for (const char* label : kHeadingLabels) {
        paint.glTextRotated(label, 110, {8, 0}, angle, 28);
        angle += 30;
    }
}

void drawRadioAltitudeScale(Painter& paint) {
    paint.glHUDGreen();
    paint.Mygllinewidth(2);
    for (int y = -150; y <= 0; y += 14) paint.glLine({0, y}, {50, y + 50});
    paint.Mygllinewidth(1);
    paint.glDefaultColor();
    paint.fillRect({0, 0}, {50, 500});
    paint.glHUDGreen();
    paint.glLine({10, 0}, {50, 200});
    drawRadioAltitudeStrip(paint);
}

}  // namespace

void compileHeadUp(Painter& paint) {
    paint.compile(List::HudHeadingCard, [&] { drawHeadingCard(paint); });
    paint.compile(List::HudRadioAltitudeScale, [&] { drawRadioAltitudeScale(paint); });
    paint.compile(List::HudAltitudeScale, [&] {
        paint.glHUDGreen();
        drawAltitudeStrip(paint, {.lowestFeet = -600, .feetPerUnit = 4, .labelX = 24});
    });
    paint.compile(List::HudAltitudeScaleFromZero, [&] {
        paint.myglColor5f(kWhite);
        drawAltitudeStrip(paint, {.lowestFeet = 0, .feetPerUnit = 4, .labelX = 24});
    });
}

}  // namespace zar
