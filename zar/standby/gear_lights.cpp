#include "zar/standby/gear_lights.h"

#include "zar/draw/painter.h"

namespace zar {
namespace {

/// The limits differ so that the lights do not all change at once.
struct Leg {
    std::string_view name;
    double GearPositions::*position;
    Point redLight;
    double redBelow;
    double greenAbove;
};

constexpr Leg kLegs[] = {
    {"NOSE", &GearPositions::nose, {0, 0}, 16000, 15500},
    {"LEFT", &GearPositions::left, {-12, -28}, 15200, 15700},
    {"RIGHT", &GearPositions::right, {10, -28}, 15000, 15900},
};

constexpr double kUnlit = 0.2;

void drawLight(Painter& paint, std::string_view name, Point centre, const Colour& colour) {
    const auto placed = paint.translated(centre);
    paint.plainColour(colour);
    paint.glBox({-11, 6}, {12, -6});
    paint.glTextCenter(name, {0, 2}, 6);
    paint.glTextCenter("GEAR", {0, -3}, 6);
}

}  // namespace

void drawGearLights(Painter& paint, const GearPositions& gear) {
    for (const Leg& leg : kLegs) {
        const double position = gear.*leg.position;
        const bool inTransit = position != 0 && position < leg.redBelow;
        const bool down = position > leg.greenAbove;
        drawLight(paint, leg.name, leg.redLight, {inTransit ? 1 : kUnlit, 0, 0});
        drawLight(paint, leg.name, leg.redLight - Point{0, 14}, {0, down ? 1 : kUnlit, 0});
    }
}

}  // namespace zar
