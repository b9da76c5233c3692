#include "zar/draw/geometry.h"

#include <algorithm>

#include "zar/base/angles.h"

namespace zar {

Point compassPoint(double radius, double degrees) {
    return {radius * MySin(degrees), radius * MyCos(degrees)};
}

Rect bounds(Points points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Rect overlap(const Rect& a, const Rect& b) {
    const double left = std::max(a.left, b.left);
    const double bottom = std::max(a.bottom, b.bottom);
    return {left, bottom, std::max(0.0, std::min(a.right(), b.right()) - left),
            std::max(0.0, std::min(a.top(), b.top()) - bottom)};
}

}  // namespace zar
