#include "zar/draw/smooth_line.h"

#include <algorithm>
#include <cmath>

namespace zar {
namespace {

/// `end` moved by a fraction of the half viewport.
Vertex moved(Vertex end, Point by) {
    end.x -= static_cast<float>(by.x * end.z);
    end.y -= static_cast<float>(by.y * end.z);
    return end;
}

}  // namespace

std::array<unsigned char, FadeRamp::kSide * FadeRamp::kSide> FadeRamp::coverage() {
    std::array<unsigned char, kSide * kSide> bytes{};
    const auto covered = [](int texel) { return texel > kFirst ? 1 : 0; };
    for (int t = 0; t < kSide; ++t) {
        for (int s = 0; s < kSide; ++s) {
            bytes[static_cast<std::size_t>(t * kSide + s)] =
                static_cast<unsigned char>(255 * covered(s) * covered(t));
        }
    }
    return bytes;
}

SmoothLine::SmoothLine(const Vertex& from, const Vertex& to, double widthPixels,
                       Point halfViewport) {
    const Point along{(from.x / from.z - to.x / to.z) * halfViewport.x,
                      (from.y / from.z - to.y / to.z) * halfViewport.y};
    const double length = std::sqrt(along.x * along.x + along.y * along.y);
    if (!(length > 0)) return;
    const Point onePixelLeft{-along.y / length / halfViewport.x, along.x / length / halfViewport.y};

    // How much of a pixel the line covers, across it. One thinner than a pixel never covers all:
    // it fades over its own width and peaks at that much of a pixel.
    const double fallOff = std::min(widthPixels, 1.0);
    const double across = (widthPixels + 1) / fallOff;  // from edge to edge
    Vertex start = from;
    Vertex end = to;
    for (Vertex* vertex : {&start, &end}) {
        vertex->rgba[3] = static_cast<std::uint8_t>(vertex->rgba[3] * fallOff);
    }

    // A band of the line between two distances from its left edge; a distance beyond the ramp is
    // read where the ramp is covered, which the whole band is along that side.
    const auto band = [&](double left, double right) {
        const auto inRamp = [](double distance) {
            return FadeRamp::place(std::min(distance, FadeRamp::kFarthest));
        };
        const Point leftOut = onePixelLeft * (across / 2 - left) * fallOff;
        const Point rightOut = onePixelLeft * (across / 2 - right) * fallOff;
        const Point atLeft{inRamp(left), inRamp(across - left)};
        const Point atRight{inRamp(right), inRamp(across - right)};
        quads_[count_++] = {{moved(start, leftOut), moved(end, leftOut), moved(end, rightOut),
                             moved(start, rightOut)},
                            {atLeft, atLeft, atRight, atRight}};
    };
    if (across <= FadeRamp::kFarthest) {
        band(0, across);
    } else {
        const double edge = FadeRamp::kFarthest / 2;
        band(0, edge);
        band(edge, across - edge);
        band(across - edge, across);
    }
}

}  // namespace zar
