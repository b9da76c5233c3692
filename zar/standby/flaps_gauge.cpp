#include "zar/standby/flaps_gauge.h"

#include <algorithm>
#include <cstdint>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/overlays.h"
#include "zar/link/sim_link.h"
#include "zar/primary/flap_schedule.h"
#include "zar/standby/gear_lights.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kSweep = 270;
constexpr double kFirstMark = -90;

constexpr int kLightsByte = 0x5646;
constexpr int kTransitLight = 0x10;
constexpr int kExtendedLight = 0x20;
constexpr int kExtendedSum = 32766;
constexpr double kTransitHoldSeconds = 0.9;

constexpr int kNoseGear = 0x0BEC;
constexpr int kRightGear = 0x0BF0;
constexpr int kLeftGear = 0x0BF4;

double markSpacing(const AircraftType& aircraft) { return kSweep / (aircraft.flapCount - 1); }

void drawFace(Painter& paint, bool border) {
    if (border) {
        paint.plainColour(Colour::grey(0.6));
        paint.glCircleFill({}, 93);
        paint.plainColour(Colour::grey(0.1));
        paint.glCircleFill({}, 90);
    }
    paint.plainColour(Colour::grey(0.3));
    paint.glCircleFill({}, 40);
    paint.glWhite();
    paint.glText("FLAPS", {-65, -55}, 15);
    paint.glDefaultColor();
    paint.glCircleFill({}, 22);
}

void drawDetents(Painter& paint, const AircraftType& aircraft) {
    if (aircraft.flapCount < 2) return;
    for (int detent = 1; detent <= aircraft.flapCount; ++detent) {
        const double angle = kFirstMark + (detent - 1) * markSpacing(aircraft);
        const std::string label = detentText(aircraft.flapDetent(detent));
        paint.glTextCenter(trimmed(label), compassPoint(70, angle), 19);
        paint.outlinedPolygon({compassPoint(55, angle - 7), compassPoint(55, angle + 7),
                               compassPoint(53, angle + 7), compassPoint(53, angle - 7)});
    }
}

void drawPointer(Painter& paint, double angle) {
    constexpr Point kShape[] = {{-5, 22}, {-5, 45}, {0, 62}, {5, 45}, {5, 22}};
    const auto turned = paint.rotated(-kFirstMark - angle);
    paint.polygon(kShape);
    paint.Mygllinewidth(1);
    paint.plainColour(Colour::grey(0.3));
    paint.strip(kShape);
}

struct Lamp {
    std::string_view caption;
    double left;
    double textX;
    double red;  ///< 1 for a yellow lamp, 0 for a green one.
};

void drawLamp(Painter& paint, const Lamp& lamp, bool lit) {
    const auto shade = [&](double level) { paint.plainColour({lamp.red * level, level, 0}); };
    if (lit) {
        lamp.red > 0 ? paint.glDimmedYellow() : paint.glGreen();
    } else {
        shade(0.15);
    }
    paint.fillRect(Rect{lamp.left, -145, 67, 35});
    shade(lit ? 0.4 : 0.2);
    paint.glTextCenter("LE FLAPS", {lamp.textX, -120}, 14);
    paint.glTextCenter(lamp.caption, {lamp.textX, -135}, 14);
}

void drawGear(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const Settings& settings = cockpit.settings;
    if (settings.osaC || cockpit.display.controlsShown || cockpit.link.standAloneMode) return;

    const auto placed =
        scene.paint.scaled(3).translated({0, settings.standbyFlapIndicators ? -60 : -40});
    drawSelectionRing(scene, kGearLightsElement);
    cockpit.layout.element(kGearLightsElement).Active = true;
    if (settings.hideGear) return;

    const auto leg = [&scene](int offset) { return scene.sysVars.BytesToValue(offset, 4); };
    drawGearLights(scene.paint, {leg(kNoseGear), leg(kLeftGear), leg(kRightGear)});
}

void drawGauge(Scene& scene, LeadingEdgeLights& lights) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double lever = 40 * flapFraction(cockpit.systems.flapPosition());

    drawSelectionRing(scene, elStandbyFlapsGauge);
    drawFace(paint, cockpit.settings.standbyBorders);
    paint.glWhite();
    drawDetents(paint, cockpit.aircraft);
    drawPointer(paint, flapNeedleAngle(cockpit.aircraft, lever));
    if (cockpit.display.flapsReadoutShown) {
        paint.glWhite();
        paint.glText(plainText(floorToInt(lever)), {}, 14);
    }
    if (cockpit.settings.standbyFlapIndicators) {
        lights.readLEFlaps(scene.link);
        drawLamp(paint, {"TRANSIT", -72, -40, 1}, lights.inTransit());
        drawLamp(paint, {"EXT", 8, 40, 0}, lights.extended());
    }
    drawGear(scene);
    veilDisc(scene);
    EffectInstrRound(scene, {}, 2.8);
}

}  // namespace

void LeadingEdgeLights::timeTransit(double now) {
    if (std::exchange(leSumLast_, leSum_) != leSum_) leChangeTime_.set(now);
    leTransit_ = !leChangeTime_.olderThan(kTransitHoldSeconds, now);
}

bool LeadingEdgeLights::extended() const { return leSum_ >= kExtendedSum && !leTransit_; }

void LeadingEdgeLights::readLEFlaps(SimLink& link) {
    leSum_ = 0;
    for (const int word : link.fsLEFlaps()) leSum_ += static_cast<std::int16_t>(word);

    const int lights = inTransit() ? kTransitLight : extended() ? kExtendedLight : 0;
    if (lights == leLightSent_) return;
    // The other bits belong to other programs, so nothing is written without knowing them.
    const std::optional<int> word = link.fsReadI(kLightsByte);
    if (!word) return;
    link.fsWriteB(kLightsByte, (*word & 0xFF & ~(kTransitLight | kExtendedLight)) | lights);
    leLightSent_ = lights;
    link.fsRequest();
}

Placement mountedGauge(Scene& scene, int element, const Mount& mount, GaugePlacement placement) {
    LayoutState& layout = scene.cockpit.layout;
    layout.element(element).Active = true;
    if (placement == GaugePlacement::Direct) return mounted(scene.paint, mount);

    StandbyPlacement& own = layout.standbyOf(element);
    if (own.zoomBelowATenth()) own.standbyZoom = element == elTrimGauge ? 0.1 : 1;
    return scene.paint.scaled(mount.scale)
        .translated(mount.centre + Point{own.standbyX, own.standbyY})
        .scaled(own.standbyZoom);
}

double flapNeedleAngle(const AircraftType& aircraft, double lever) {
    if (aircraft.flapCount < 2 || lever <= aircraft.flapDetent(1).flppos) return 0;
    for (int detent = 2; detent <= aircraft.flapCount; ++detent) {
        const double from = aircraft.flapDetent(detent - 1).flppos;
        const double to = aircraft.flapDetent(detent).flppos;
        if (lever <= to) return markSpacing(aircraft) * (detent - 1 - (to - lever) / (to - from));
    }
    return kSweep;
}

void crtFlapsGauge(Scene& scene, GaugeMemory& memory, const Mount& mount, GaugePlacement placement,
                   GaugeSwitch shown) {
    Cockpit& cockpit = scene.cockpit;
    const bool systemsRun = cockpit.link.systemsPresent != 0;
    if (systemsRun) memory.leadingEdge.timeTransit(scene.clock.now());

    const bool indicated = std::exchange(cockpit.handover.flapIndicationShown, false);
    const bool due = indicated || !cockpit.settings.flapGaugeHide;
    if (due || systemsRun) memory.showTrimGauge = true;
    if (due) {
        double& zoom = cockpit.layout.element(elStandbyFlapsGauge).Zoom;
        zoom = std::max(zoom, 0.5);
    }

    if (due && (cockpit.settings.flapGauge || shown == GaugeSwitch::ForcedOn)) {
        const auto placed = mountedGauge(scene, elStandbyFlapsGauge, mount, placement);
        drawGauge(scene, memory.leadingEdge);
    } else if (systemsRun) {
        memory.leadingEdge.readLEFlaps(scene.link);
    }
}

}  // namespace zar
