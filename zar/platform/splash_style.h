#pragma once

#include <cstdint>

#include "zar/platform/window_geometry.h"

/// The look of the start-up window, the same on every desktop. Lengths are in pixels.
namespace zar::splash {

struct Shade {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr PixelSize kSize = {560, 200};
inline constexpr Shade kBackground = {16, 24, 40};
inline constexpr Shade kHeading = {255, 255, 255};
inline constexpr Shade kText = {130, 200, 235};
inline constexpr int kFirstLineTop = 64;
inline constexpr int kLinePitch = 36;

}  // namespace zar::splash
