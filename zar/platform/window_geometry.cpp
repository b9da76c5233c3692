#include "zar/platform/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace zar {
namespace {

/// Window systems keep places in 16 bits.
constexpr int kFarthestPixel = 32767;
/// The largest drawing surface that OpenGL drivers commonly offer.
constexpr int kLongestSide = 16384;

int nearestPixel(double twips, int least, int most) {
    const double pixels = std::isnan(twips) ? 0 : std::round(twips / kTwipsPerPixel);
    return static_cast<int>(std::clamp<double>(pixels, least, most));
}

}  // namespace

WindowPixels toPixels(const WindowTwips& twips) {
    return {.left = nearestPixel(twips.left, -kFarthestPixel, kFarthestPixel),
            .top = nearestPixel(twips.top, -kFarthestPixel, kFarthestPixel),
            .width = nearestPixel(twips.width, 1, kLongestSide),
            .height = nearestPixel(twips.height, 1, kLongestSide)};
}

WindowTwips toTwips(const WindowPixels& pixels) {
    constexpr double kScale = kTwipsPerPixel;
    return {kScale * pixels.left, kScale * pixels.top, kScale * pixels.width,
            kScale * pixels.height};
}

}  // namespace zar
