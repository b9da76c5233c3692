#pragma once

#include <array>
#include <cstdint>

#include "zar/draw/geometry.h"

namespace zar {

/// Components run from 0 to 1; a larger one saturates when it is drawn, after dimming.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Colour() = default;
    constexpr Colour(Number auto r, Number auto g, Number auto b, double opacity = 1)
        : red(static_cast<double>(r)),
          green(static_cast<double>(g)),
          blue(static_cast<double>(b)),
          alpha(opacity) {}

    static constexpr Colour grey(double level) { return {level, level, level}; }

    /// From components of 0 to 255.
    static constexpr Colour bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

    /// From 0xRRGGBB.
    static constexpr Colour packed(std::int64_t rgb) {
        const auto byte = [rgb](int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
        return bytes(byte(16), byte(8), byte(0));
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

/// A colour in a byte each for red, green, blue and alpha.
using Rgba = std::array<std::uint8_t, 4>;

/// Limits `component` to the range from 0 to 1; what is no number becomes 0.
constexpr double saturated(double component) {
    return component > 0 ? (component < 1 ? component : 1) : 0;
}

constexpr Colour saturated(const Colour& c) {
    return {saturated(c.red), saturated(c.green), saturated(c.blue), saturated(c.alpha)};
}

constexpr Rgba toRgba(const Colour& c) {
    const auto byte = [](double part) {
        // Never below zero, where adding a half rounds to the nearest; constexpr, unlike lround.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(saturated(part) * 255 + 0.5);
    };
    return {byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)};
}

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{1, 1, 1};

}  // namespace zar
