#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "zar/draw/primitives.h"

namespace zar {

/// Where a smoothed line's pixels are covered, and how much: a texture whose coverage at (s, t) is
/// min(s, t), each clamped to [0, 1], read with linear filtering. `s` is a distance from the line's
/// left edge and `t` one from its right edge, both in widths of the line's fall-off. As the two add
/// up to at least two, the texture holds their product, which linear filtering gives exactly.
struct FadeRamp {
    static constexpr int kSide = 32;
    static constexpr double kFirst = 1.5;  ///< the texel whose centre is a distance of 0
    /// The farthest distance that the texture holds with a texel to spare, so that its edges are
    /// never read and its wrapping does not matter.
    static constexpr double kFarthest = kSide - 1 - kFirst;

    /// Where a distance lies across or up the texture, from 0 to 1.
    static constexpr double place(double distance) { return (kFirst + distance) / kSide; }
    /// Coverage bytes, bottom row first: none up to kFirst, all from the next texel on.
    static std::array<unsigned char, kSide * kSide> coverage();
};

/// A quad of a smoothed line. Its corners carry the line's colour and peak opacity; `fade` gives
/// the same corners in the ramp.
struct SmoothQuad {
    std::array<Vertex, 4> corners;
    std::array<Point, 4> fade;
};

/// A smoothed line: a solid core between two edges that fade out over a pixel. One quad, or three
/// for a line wider than the ramp holds. Unlike OpenGL's smoothed lines they share a batch with
/// other lines, whatever their width, and look the same with every driver.
class SmoothLine {
public:
    /// Nothing where the line has no length in pixels. The ends are in the eye's coordinates,
    /// beyond the near plane. `halfViewport` is in pixels.
    SmoothLine(const Vertex& from, const Vertex& to, double widthPixels, Point halfViewport);

    std::span<const SmoothQuad> quads() const { return std::span(quads_).first(count_); }

private:
    std::array<SmoothQuad, 3> quads_;
    std::size_t count_ = 0;
};

}  // namespace zar
