#include <algorithm>
#include <cstdint>

#include "zar/draw/bezel.h"
#include "zar/input/keys/actions.h"

namespace zar::keys {
namespace {

constexpr double kBrightnessStep = 0.03;
constexpr double kLegibleBrightness = 0.1;
constexpr double kFullBrightness = 2;
constexpr double kShadeStep = 0.05;
constexpr double kDarkestBezel = 0.8;

/// A key up stops at `highest` and a key down at 0. Each leaves the other end alone, so a value
/// beyond it, from an older record, comes back a step at a time.
double stepped(double value, Sense sense, double step, double highest) {
    return sense == kUp ? std::min(value + step, highest) : std::max(value - step, 0.0);
}

/// The fixed artwork keeps the brightness that it was compiled with. The brightness is held in
/// single precision, so each step starts from what that left of the one before.
void setBrightness(Cockpit& cockpit, double brightness) {
    cockpit.display.brightness = static_cast<float>(brightness);
    cockpit.requests.relist = true;
}

}  // namespace

void stepBrightness(const KeyPress& press, Sense sense) {
    const double brightness = press.cockpit.display.brightness;
    setBrightness(press.cockpit, stepped(brightness, sense, kBrightnessStep, kFullBrightness));
}

void dimToLegible(const KeyPress& press) {
    const double brightness = press.cockpit.display.brightness;
    setBrightness(press.cockpit, std::max(brightness - kBrightnessStep, kLegibleBrightness));
}

void resetBrightness(const KeyPress& press) { setBrightness(press.cockpit, 1); }

void stepBackgroundTint(const KeyPress& press, Sense sense) {
    double& tint = press.cockpit.layout.backgroundTint;
    // Held in single precision, as the saved arrangement holds it, so that a step down after a
    // step up leaves the same trace whether or not the program was restarted between them.
    tint = static_cast<float>(std::max(stepped(tint, sense, kShadeStep, 1), 0.0));
    press.cockpit.requests.relist = true;
}

void stepBezelDarkening(const KeyPress& press, Sense sense) {
    double& darkening = press.cockpit.layout.frameZoom;
    darkening = stepped(darkening, sense, kShadeStep, kDarkestBezel);
}

bool bezelFileMissing(const KeyPress& press) {
    return !press.config().exists(press.cockpit.settings.frameFile);
}

void toggleBezel(const KeyPress& press) {
    Settings& settings = press.cockpit.settings;
    settings.framed = settings.framedVar = !settings.framedVar;
    if (!settings.framedVar) return;

    LoadFrameImage(press.scene);
    if (press.cockpit.display.frameImageWidth > 0) return;
    settings.framedVar = false;
    // The lines are drawn again as the quality says.
    ProgramState& program = press.cockpit.program;
    program.lineSmoothing = program.blending = program.textBlending = settings.qualityHi;
    if (!settings.qualityHi) settings.fontLineSmoothOff = true;
}

void toggleBlanking(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.displaysBlanked = !display.displaysBlanked;
    if (display.displaysBlanked) {
        press.cockpit.requests.relist = true;
    } else {
        display.brightnessExt.requested = true;
        display.savedBrightness = 1;
    }
}

void stepFrameRate(const KeyPress& press, Sense sense) {
    int& rate = press.cockpit.settings.useTimerFPS;
    addWithin<std::int16_t>(rate, sense);
    if (sense == kDown) rate = std::max(rate, 1);
}

void toggleFrameRateReadout(const KeyPress& press) {
    press.cockpit.display.frameRateShown = !press.cockpit.display.frameRateShown;
    press.cockpit.input.menuMessage.clear();
}

}  // namespace zar::keys
