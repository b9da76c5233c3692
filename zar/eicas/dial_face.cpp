#include "zar/eicas/dial_face.h"

#include <algorithm>

namespace zar {

void fillDialSector(Painter& paint, double from, double to, double radius) {
    constexpr double kStep = 5;
    const double end = std::min(to, from + 360);
    for (double angle = from; angle < end; angle += kStep) {
        const double next = std::min(angle + kStep, end);
        paint.triangles({{}, compassPoint(radius, next), compassPoint(radius, angle)});
    }
}

void drawDialNeedle(Painter& paint, double angle, double length) {
    paint.glLine({}, compassPoint(length, angle));
}

}  // namespace zar
