#include "zar/draw/palette.h"

#include "zar/draw/painter.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLowestBrightness = 0.1;
constexpr Colour kInvisible{0, 0, 0, 0};

constexpr Colour groundPreset(HorizonColour choice) {
    switch (choice) {
        case HorizonColour::Red: return {0.6, 0.2, 0.2};
        case HorizonColour::DarkBrown: return {0.35, 0.2, 0};
        case HorizonColour::Brown: return {0.7, 0.4, 0};
        case HorizonColour::Orange: return {1, 0.5, 0};
        case HorizonColour::Green: break;
    }
    return {0.2, 0.6, 0.4};
}

void selectCustomOr(Painter& paint, int customRgb, const Colour& preset) {
    customRgb != 0 ? paint.plainColour(Colour::packed(customRgb)) : paint.myglColor5f(preset);
}

}  // namespace

Colour dimmed(Cockpit& cockpit, Colour colour) {
    DisplayState& display = cockpit.display;
    const bool noDimming = cockpit.settings.noDimming;
    if (!(display.brightness >= kLowestBrightness)) display.brightness = kLowestBrightness;
    if (display.displaysBlanked) return blanked(cockpit, colour);

    double factor = noDimming ? 1 : display.brightness;
    const bool grey = colour.red == colour.green && colour.green == colour.blue;
    if (grey && display.display787) factor /= 2;
    return {colour.red * factor, colour.green * factor, colour.blue * factor, colour.alpha};
}

Colour blanked(const Cockpit& cockpit, const Colour& colour) {
    if (!cockpit.display.displaysBlanked) return colour;
    return cockpit.settings.noDimming ? backgroundColour(cockpit) : kInvisible;
}

Colour backgroundColour(const Cockpit& cockpit) {
    const double tint = cockpit.layout.backgroundTint;
    return tint != 0 ? Colour{0.01, 0.01, tint} : kBlack;
}

Colour clearColour(const Cockpit& cockpit) {
    if (cockpit.display.greyBackground) return Colour::bytes(147, 153, 153);
    const double tint = cockpit.layout.backgroundTint;
    return tint > 0 ? Colour{0.05, 0.05, tint} : kBlack;
}

void selectSkyColour(Painter& paint, const Settings& settings, Horizon horizon) {
    selectCustomOr(paint, horizon == Horizon::Main ? settings.skyRGB : settings.stdbySkyRGB,
                   settings.skyLight ? Colour{0, 0.6, 0.8} : Colour{0, 0, 1});
}

void selectGroundColour(Painter& paint, const Settings& settings, Horizon horizon) {
    selectCustomOr(paint, horizon == Horizon::Main ? settings.horRGB : settings.stdbyHorRGB,
                   groundPreset(settings.horizon));
}

void selectTapeColour(Painter& paint, const Settings& settings) {
    paint.myglColor5f(settings.greyTape ? Colour::grey(0.3) : Colour{0.2, 0.2, 0.3});
}

}  // namespace zar
