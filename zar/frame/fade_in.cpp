#include "zar/frame/fade_in.h"

#include <algorithm>
#include <utility>

namespace zar {

bool advanceFadeIn(DisplayState& display, double now) {
    constexpr double kSecondsToFull = 20;
    constexpr double kDimmest = 0.1;

    FadeIn& fade = display.brightnessExt;
    if (fade.over()) return false;
    if (std::exchange(fade.requested, false)) fade.start.set(now);
    if (display.savedBrightness == 0) display.savedBrightness = 1;

    double brightness = display.savedBrightness;
    if (fade.start.within(kSecondsToFull, now)) {
        brightness = std::min(brightness, fade.start.age(now) / kSecondsToFull);
    } else {
        fade.start.clear();
    }
    brightness = std::max(kDimmest, brightness);
    return std::exchange(display.brightness, brightness) != brightness;
}

}  // namespace zar
