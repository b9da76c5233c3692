#include "zar/primary/minimums.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/symbols.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kGoAroundMargin = 75;  // ft above the minimums, where an alert ends
constexpr double kBlinkSeconds = 3;
constexpr double kDefaultDhTimeout = 6;
constexpr double kCustomerLift = 10;

bool baroMinimumsWanted(const DisplayState& display) {
    return !display.efis.switchedOn(efis_switch::kRadioMinimumsOnly) && display.minimums != 0 &&
           display.minimums2 != 0;
}

void draw737Readout(Painter& paint, std::string_view label, int feet, double lift = 0) {
    paint.glText(label, {60, -120 + lift}, 12);
    // One blank, then the whole value, under the label: a field two wide would cut it short.
    paint.glText(formatNumber(feet, " 0"), {56, -132 + lift}, 14);
}

void drawCustomerReadout(Painter& paint, std::string_view label, int feet) {
    paint.glTextCenter(label, {80, -140 + kCustomerLift}, 14);
    paint.glTextCenter(plainText(feet), {80, -150 + kCustomerLift}, 14);
}

/// Above the attitude indicator, unless something else has that corner.
Point decisionHeightPlace(const Cockpit& cockpit) {
    if (cockpit.aircraft.is747) return {baroMinimumsWanted(cockpit.display) ? 20 : 60, -120};
    if (cockpit.settings.aoaShow || cockpit.settings.roundAGL) return {20, -120};
    return {60, 125};
}

}  // namespace

void RadioMinimumsAlert::update(const Cockpit& cockpit, double now) {
    const double height = cockpit.flight.radioAlt;
    const double minimums = cockpit.display.minimums;
    if (cockpit.flight.onGround() || height > minimums + kGoAroundMargin) {
        radioMinAlertTime.clear();
    } else if (height <= minimums && prevRadioAlt > minimums && !radioMinAlertTime.isSet()) {
        radioMinAlertTime.set(now);
    }
    prevRadioAlt = height;
}

void BaroMinimumsAlert::update(const Cockpit& cockpit, double now) {
    const DisplayState& display = cockpit.display;
    const double altitude = cockpit.flight.altitude;
    const double minimums = display.minimums2;

    if (display.baroMinimumsSelected() &&
        !display.efis.switchedOn(efis_switch::kRadioMinimumsOnly)) {
        const bool descending = altitude < tapePrevAltitude;
        if (descending && altitude < minimums) baroMinimumsAlert = true;
        if (descending && tapePrevAltitude >= minimums) baroMinCrossTime.set(now);
        if (!descending || altitude > minimums + kGoAroundMargin) baroMinimumsAlert = false;
        baroMinimumsCrossed = baroMinCrossTime.within(kBlinkSeconds, now);
    }
    if (cockpit.flight.onGround()) baroMinimumsAlert = false;
    if (!baroMinimumsAlert) baroMinCrossTime.clear();
    tapePrevAltitude = altitude;
}

void drawBaroMinimums(Scene& scene, const BaroMinimumsAlert& alert) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (cockpit.settings.dhTimeout == 0) cockpit.settings.dhTimeout = kDefaultDhTimeout;
    if (!baroMinimumsWanted(cockpit.display)) return;

    const int feet = cockpit.display.minimums2;
    paint.glGreen();
    if (cockpit.aircraft.is737) {
        if (!cockpit.display.efis.switchedOn(efis_switch::kBaroMinimumsOnly)) return;
        if (alert.baroMinimumsAlert) {
            selectBlinkingAmber(paint,
                                !alert.baroMinimumsCrossed || scene.clock.inFirstHalfSecond());
        }
        draw737Readout(paint, " BARO", feet);
    } else if (cockpit.settings.customerLayout) {
        drawCustomerReadout(paint, "BARO", feet);
    } else {
        paint.glText(cockpit.aircraft.is777 ? "BARO" : "MDA", {70, -120}, 12);
        paint.glText(plainText(feet), {70, -133}, 17);
    }
}

void drawRadioMinimums(Scene& scene, RadioMinimumsAlert& alert) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    int& feet = cockpit.display.minimums;
    if (feet == 0) return;

    const double now = scene.clock.now();
    alert.update(cockpit, now);
    if (cockpit.program.customerPanelStarted() ||
        cockpit.display.efis.switchedOn(efis_switch::kBaroMinimumsOnly)) {
        return;
    }

    paint.glGreen();
    if (alert.radioMinAlertTime.isSet()) {
        const bool blinking = alert.radioMinAlertTime.within(kBlinkSeconds, now);
        selectBlinkingAmber(paint, !blinking || !scene.clock.inFirstHalfSecond());
    }
    if (cockpit.aircraft.is737) {
        feet = std::max(feet, 0);
        draw737Readout(paint, "RADIO", feet, cockpit.settings.customerLayout ? 15 : 0);
    } else if (cockpit.settings.customerLayout) {
        drawCustomerReadout(paint, "RADIO", feet);
    } else {
        paint.glText("DH" + numberText(feet), decisionHeightPlace(cockpit), 14);
    }
}

double readoutLift(const Cockpit& cockpit) {
    const bool lifted = cockpit.settings.customerLayout && !cockpit.aircraft.is737 &&
                        baroMinimumsWanted(cockpit.display);
    return lifted ? 2 * kCustomerLift : 0;
}

}  // namespace zar
