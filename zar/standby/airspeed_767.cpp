#include "zar/artwork/builders.h"
#include "zar/artwork/scales.h"
#include "zar/draw/overlays.h"
#include "zar/primary/classic_speed_scale.h"
#include "zar/standby/airspeed_marks.h"
#include "zar/standby/drums.h"
#include "zar/standby/panel_767.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr SpeedDrumStyle kCounter{.unitsX = 10, .tensX = -9, .hundredsX = -26, .row = -46};
constexpr double kMarkerRadius = 105;

/// The dial starts at 60 kt.
double pointerAngle(double knots) {
    if (knots > 80) return airspeedDialAngle(knots);
    return knots > 60 ? (knots - 60) * 25 / 20 : 0;
}

void drawCounter(Painter& paint, double& ias) {
    paint.loop(
        {{-34, -55}, {-34, -26}, {4, -26}, {4, -16}, {28, -16}, {28, -62}, {4, -62}, {4, -55}});
    const SpeedDrums drums = speedDrum(ias, kCounter);
    clipHere(paint, Rect::between({-60, -60}, {60, -19}));
    drawDrum(paint, drums.units);
    clipHere(paint, Rect::between({-60, -53}, {60, -29}));
    drawDrum(paint, drums.higher);
    paint.scissorreset();
}

void drawMachWindow(Painter& paint, double mach) {
    paint.glBox({-38, 57}, {28, 34});
    const std::string text = machWindowText(mach);
    if (!text.empty()) return paint.glTextCenter(text, {-6, 45}, 24);
    paint.myglColor5f({0.8, 0.4, 0});
    paint.fillRect({-34, 38}, {25, 53});
    paint.glDefaultColor();
    paint.glTextCenter("MACH", {-6, 45}, 16);
}

void drawMarkers(Painter& paint, Cockpit& cockpit) {
    const std::optional<FlapDetent> detent = followFlapLever(cockpit);
    const double maximum = machLimited(cockpit, detent ? detent->vmax : kDefaultPlacard);
    drawNeedle(paint, List::MaximumSpeedNeedle, airspeedDialAngle(maximum));
    drawRimMarker(paint, List::OrangeDialBug, calc767spd(selectedKnots(cockpit)), kMarkerRadius);

    const SimAutopilotData& autopilot = cockpit.autopilot;
    for (const double knots : {autopilot.v1Speed, autopilot.v2Speed, autopilot.vrSpeed}) {
        if (knots <= 80) continue;
        drawRimMarker(paint, List::GreenPointerTip, airspeedDialAngle(knots), kMarkerRadius);
    }
}

}  // namespace

void crt767Airspeed(Scene& scene, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    recordCentre(cockpit, elAirspeed767, mount.centre);

    const auto placed = mounted(paint, mount);
    drawBezel(scene, 1, cockpit.aircraft.steamGauges ? Point{-4, 1} : Point{}, 3.5);
    selectWhite(paint, 1.5);
    drawCounter(paint, cockpit.flight.ias);
    drawMachWindow(paint, cockpit.flight.mach);
    paint.glWhite();
    paint.call(List::Airspeed767Dial);
    drawNeedle(paint, List::Needle767, pointerAngle(cockpit.flight.ias));
    drawMarkers(paint, cockpit);
    drawHub(paint, 8, 6);
    EffectInstrRound76(scene, {}, 2.8);
    drawSelectionRing(scene, elAirspeed767, 100, RingStyle::Green);
}

}  // namespace zar
