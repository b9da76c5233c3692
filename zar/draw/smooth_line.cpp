#include "zar/draw/smooth_line.h"

#include <algorithm>
#include <cmath>

namespace zar {
namespace {

/// A line along the smoothed one, `offset` pixels to its left.
struct Rail {
    double offset;
    double opacity;
};

/// `end` moved by a fraction of the half viewport, and faded.
Vertex moved(Vertex end, Point by, double opacity) {
    end.x -= static_cast<float>(by.x * end.z);
    end.y -= static_cast<float>(by.y * end.z);
    end.rgba[3] = static_cast<std::uint8_t>(end.rgba[3] * opacity);
    return end;
}

}  // namespace

void addSmoothLine(std::vector<Vertex>& triangles, const Vertex& from, const Vertex& to,
                   double widthPixels, Point halfViewport) {
    const Point along{(from.x / from.z - to.x / to.z) * halfViewport.x,
                      (from.y / from.z - to.y / to.z) * halfViewport.y};
    const double length = std::sqrt(along.x * along.x + along.y * along.y);
    if (!(length > 0)) return;
    const Point onePixelLeft{-along.y / length / halfViewport.x, along.x / length / halfViewport.y};

    // How much of a pixel the line covers, across it. One thinner than a pixel never covers all.
    const double core = std::abs(widthPixels - 1) / 2;
    const double edge = (widthPixels + 1) / 2;
    const double peak = std::min(widthPixels, 1.0);
    const std::array<Rail, 4> rails{{{-edge, 0}, {-core, peak}, {core, peak}, {edge, 0}}};

    const auto on = [&](const Rail& rail, const Vertex& end) {
        return moved(end, onePixelLeft * rail.offset, rail.opacity);
    };
    for (std::size_t i = 1; i < rails.size(); ++i) {
        const Vertex first = on(rails[i - 1], from);
        const Vertex last = on(rails[i], to);
        triangles.insert(triangles.end(),
                         {first, on(rails[i], from), last, first, last, on(rails[i - 1], to)});
    }
}

}  // namespace zar
