#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "zar/draw/colour.h"
#include "zar/draw/geometry.h"

namespace zar {

/// How a run of points is joined.
enum class Shape {
    Dots,
    Lines,  ///< separate segments, two points each
    Strip,
    Loop,
    Triangles,  ///< three points each
    Quads,      ///< four points each
    Polygon,    ///< filled as a fan from its first point
};

constexpr bool isLine(Shape shape) {
    return shape == Shape::Lines || shape == Shape::Strip || shape == Shape::Loop;
}

/// How many of a filled shape's `corners` go to each of its polygons.
constexpr std::size_t cornersPerPolygon(Shape shape, std::size_t corners) {
    if (shape == Shape::Triangles) return 3;
    return shape == Shape::Quads ? 4 : corners;
}

/// A corner of a shape whose colour blends from corner to corner.
struct ShadedPoint {
    Point at;
    Colour colour;
};

/// A corner of a picture. In `texel`, (0, 0) is the picture's top left and (1, 1) its bottom right.
struct TexturedPoint {
    Point at;
    Point texel;
};

using TexturedQuad = std::array<TexturedPoint, 4>;

/// A corner in the compact form that the graphics driver reads.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
    Rgba rgba{};
};

enum class Texture { Bezel, Weather };

/// Three bytes a pixel (red, green, blue), top row first.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::string_view bytes;
};

/// One byte of coverage a pixel, bottom row first.
struct AlphaPicture {
    int width = 0;
    int height = 0;
    std::string bytes;
};

/// What the graphics driver says of itself.
struct DriverInfo {
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string extensions;
};

}  // namespace zar
