#include "zar/panels/control_panel.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/panels/gear_lever.h"
#include "zar/standby/gear_lights.h"
#include "zar/standby/trim_gauges.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The panel waits while this much of its slide is left.
constexpr double kHiddenSlide = 200;

struct Caption {
    std::string_view text;
    Point place;
};

struct Key {
    std::string_view caption;
    Point centre;
    double halfWidth = 30;
};

constexpr Key kRateKeys[] = {
    {"X1", {-280, -10}}, {"X2", {-210, -10}}, {"X4", {-280, -50}}, {"X8", {-210, -50}}};
constexpr Key kWideFreezeKey{"FLIGHT FREEZE", {-245, -90}, 65};
constexpr Key kFreezeAndEicasKeys[] = {{"", {-280, -90}}, {"EICAS", {-210, -90}}};

constexpr Caption kScaleCaptions[] = {
    {"DOWN", {-105, 2}},  {"ARMED", {-105, -27}}, {"FLIGHT", {-105, -67}}, {"DETENT", {-105, -77}},
    {"UP", {-105, -107}}, {"UP", {142, 2}},       {"OFF", {142, -50}},     {"DOWN", {142, -107}}};

/// The rate keys, then the bottom row: one wide freeze key, or a freeze and an EICAS key.
std::vector<Key> keysOf(bool wideFreezeKey) {
    std::vector<Key> keys(std::begin(kRateKeys), std::end(kRateKeys));
    if (wideFreezeKey) {
        keys.push_back(kWideFreezeKey);
    } else {
        keys.insert(keys.end(), std::begin(kFreezeAndEicasKeys), std::end(kFreezeAndEicasKeys));
    }
    return keys;
}

/// Every outline comes before the first caption, whose glyph outlines take a width of their own.
void drawFace(Painter& paint, bool wideFreezeKey) {
    const std::vector<Key> keys = keysOf(wideFreezeKey);
    paint.glLightBlue();
    paint.rawLineWidth(2);
    for (const Key& key : keys) {
        const Point half{key.halfWidth, 15};
        paint.glRectRound(key.centre - half, key.centre + half, 5);
    }
    paint.glRectRound({-112, 10}, {-108, -105}, 2);
    paint.glRectRound({-41, 10}, {-39, -105}, 1);
    paint.glRectRound({-21, 10}, {-19, -105}, 1);
    paint.glRectRound({-150, 28}, {90, -113}, 5);
    paint.glRectRound({-50, 10}, {-10, 23}, 4);
    paint.rawLineWidth(1);
    paint.glRectRound({105, 20}, {135, -115}, 15);
    paint.glRectRound({118, 5}, {122, -100}, 2);

    paint.glLightGrey();
    paint.glTextCenter("TIME ACCELERATION", {-246, -30}, 8);
    paint.glTextCenter("TOGA", {-31, 16}, 16);
    for (const Key& key : keys) paint.glTextCenter(key.caption, key.centre, 16);
    if (!wideFreezeKey) {
        paint.glTextCenter("FLIGHT", {-280, -85}, 12);
        paint.glTextCenter("FREEZE", {-280, -95}, 12);
    }
    for (const auto& [text, start] : kScaleCaptions) paint.glText(text, start, 10);
}

void drawGear(Painter& paint, double gear, GearLever lever) {
    {
        const auto placed = paint.translated({278, 10});
        drawGearLights(paint, {gear, gear, gear});
    }
    const auto placed = paint.translated({120, -kGearLeverStep * static_cast<int>(lever)});
    paint.glLightBlue();
    paint.glRectRound({-10, 10}, {10, -10}, 5, Fill::Solid);
    paint.glDefaultColor();
    paint.fillRect({-8, 20}, {8, -20});
    paint.rawLineWidth(2);
    paint.glLightBlue();
    paint.glRectRound({-8, 20}, {8, -20}, 6);
    paint.lines({{-4, 11}, {-4, -11}, {0, 14}, {0, -14}, {4, 11}, {4, -11}});
}

void drawThrustHandle(Painter& paint, double x) {
    const auto placed = paint.translated({x, 0});
    paint.glDefaultColor();
    paint.fillRect({-60, 8}, {-40, -3});
    paint.glLightBlue();
    paint.Mygllinewidth(2);
    paint.glBox({-60, 8}, {-40, -3});
    paint.glRectRound({-62, 10}, {-56, -5}, 3, Fill::Solid);
    paint.glRectRound({-42, 10}, {-36, -5}, 3, Fill::Solid);
}

void drawThrustLevers(Painter& paint, double throttle, double& shown) {
    const bool reverse = throttle > 101;
    if (!reverse) shown = finiteOr(shown + (throttle - shown) / 4);
    {
        const auto placed = paint.translated({4, shown - 100});
        drawThrustHandle(paint, 0);
        paint.glLightBlue();
        paint.glTriangle({-41, -3}, {-52, -3}, {-41, -9});
        paint.glTriangle({-27, -3}, {-16, -3}, {-27, -9});
        drawThrustHandle(paint, 30);
    }
    if (!reverse) return;
    shown = 0;
    paint.glAmber();
    paint.glText("REV", {-52, -101}, 10);
    paint.glText("REV", {-22, -101}, 10);
}

/// A boxed arrow with its tip at `tip`; `tail` is 1 for one that points left, else -1.
void drawPointer(Painter& paint, Point tip, double tail) {
    const auto placed = paint.translated(tip).scaled(tail, 1);
    paint.glLightBlue();
    paint.glBox({-1, 8}, {21, -8});
    paint.triangles({{0, 0}, {7, 7}, {7, -7}});
    paint.fillRect({7, 3}, {20, -3});
}

constexpr double speedbrakeHeight(double lever) {
    return lever >= kSpoilersArmed ? -24 - (lever - kSpoilersArmed) / 11584 * 80
                                   : kSlotTop - lever / kSpoilersArmed * 34;
}

/// Counted from 1, and with a fraction between two detents.
double flapLeverDetent(Scene& scene) {
    const AircraftType& aircraft = scene.cockpit.aircraft;
    if (!flapLeverIsProportional(scene.cockpit)) {
        const double increment = scene.sysVars.BytesToValue(kFlapDetentIncrement, 2);
        const double lever = scene.sysVars.BytesToValue(kFlapLeverWord, 2);
        return (lever + 1) / (increment != 0 ? increment : 9) + 1;
    }
    const int lever = nearest(scene.cockpit.input.flapLeverSetting / 16384.0 * 40);
    if (lever == 40) return aircraft.flapCount;
    for (int detent = 1; detent < aircraft.flapCount; ++detent) {
        if (aircraft.flapDetent(detent).flppos >= lever) return detent;
    }
    return -1;
}

void drawFlapLever(Scene& scene) {
    Painter& paint = scene.paint;
    const AircraftType& aircraft = scene.cockpit.aircraft;
    paint.glLightBlue();
    paint.fillRect({48.5, 11}, {51.5, -106});
    if (aircraft.flapCount < 2) return;

    const auto heightOf = [&](double detent) {
        return kSlotTop - (detent - 1) * kSlotLength / (aircraft.flapCount - 1);
    };
    for (int detent = 1; detent <= aircraft.flapCount; ++detent) {
        const double y = heightOf(detent);
        const double flaps = aircraft.flapDetent(detent).flpset;
        const bool major = detent > 1 && (flaps == 5 || flaps == 25 || flaps == 30 || flaps == 40);
        paint.glLightBlue();
        paint.fillRect({50, y + 1}, {45, y - 1});
        paint.glLightGrey();
        paint.glTextCenter(detent == 1 ? "UP" : plainText(flaps), {35, y}, major ? 11 : 8);
    }
    drawPointer(paint, {55, heightOf(flapLeverDetent(scene))}, 1);
}

}  // namespace

bool flapLeverIsProportional(const Cockpit& cockpit) {
    return cockpit.link.standAloneMode || cockpit.link.simFlag100;
}

void crtControls(Scene& scene, ControlPanelMemory& memory) {
    Cockpit& cockpit = scene.cockpit;
    if (!cockpit.settings.settingsLoaded) return;

    // The face that a load of the settings would compile never reaches the screen: the load ends
    // with a rebuild of the artwork, after which the panel draws the face of its own.
    const auto typeLoad = cockpit.aircraft.typeLoadTime;
    const auto former = std::exchange(memory.lastTypeLoad, typeLoad);
    const bool typeLoaded = typeLoad && typeLoad != former;

    ElementPlacement& gearLever = cockpit.layout.element(elGraphicalUserControls);
    if (!gearLever.Active || (former && typeLoaded)) return;
    if (gearLever.Zoom == 0) gearLever.Zoom = 1;
    settleGearLever(scene);
}

void ControlsProc(Scene& scene, ControlPanelMemory& memory, GaugeMemory& gauges) {
    Cockpit& cockpit = scene.cockpit;
    Settings& settings = cockpit.settings;
    Painter& paint = scene.paint;
    if (!cockpit.link.connected || !settings.settingsLoaded || settings.flightControlsOff) return;

    settings.minIAS = std::max(settings.minIAS, 30);
    settings.standbyOnPFDND = false;
    const double slide = cockpit.input.controlsSlide;
    cockpit.input.controlsSlide = slide >= kHiddenSlide ? slide - 10 : 0;
    if (slide >= kHiddenSlide) return;
    settleGearLever(scene);

    const auto placed =
        paint.translated({settings.controlsX, settings.controlsY - slide}, settings.controlsZ);
    drawFace(paint, settings.esaP);
    drawGear(paint, cockpit.systems.gearPosition(), cockpit.input.gearLeverState);
    drawThrustLevers(paint, cockpit.engines.throttle1, memory.throttleShown);
    drawFlapLever(scene);
    drawPointer(paint, {-115, speedbrakeHeight(cockpit.systems.spoilerCtrl)}, -1);

    cockpit.handover.flapIndicationShown = true;
    crtFlapsGauge(scene, gauges, {{278, -80}, 0.35}, GaugePlacement::Direct, GaugeSwitch::ForcedOn);
    crtTrimGauge(scene, gauges, {{200, -40}, 0.5}, GaugePlacement::Direct);
}

}  // namespace zar
