#include "zar/eicas/dial_face.h"

#include <algorithm>
#include <cmath>

#include "zar/base/rounding.h"

namespace zar {

void fillDialSector(Painter& paint, double from, double to, double radius) {
    constexpr double kStep = 5;
    const double end = std::min(to, from + 360);
    // Counted, not summed: far from zero a step of 5 can be lost in the rounding.
    const int steps = end > from ? truncateToInt(std::ceil((end - from) / kStep)) : 0;
    for (int step = 0; step < steps; ++step) {
        const double angle = from + step * kStep;
        const double next = std::min(angle + kStep, end);
        paint.triangles({{}, compassPoint(radius, next), compassPoint(radius, angle)});
    }
}

void drawDialNeedle(Painter& paint, double angle, double length) {
    paint.glLine({}, compassPoint(length, angle));
}

}  // namespace zar
