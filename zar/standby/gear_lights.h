#pragma once

namespace zar {

class Painter;

/// 0 is up, 16383 down.
struct GearPositions {
    double nose;
    double left;
    double right;
};

/// A red and a green light for each leg. The origin is the centre of the red nose light.
void drawGearLights(Painter& paint, const GearPositions& gear);

}  // namespace zar
