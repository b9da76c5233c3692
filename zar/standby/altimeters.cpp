// The drum and pointer altimeters of the two classic panels.

#include "zar/base/atmosphere.h"
#include "zar/base/text.h"
#include "zar/draw/overlays.h"
#include "zar/standby/attitude_ball.h"
#include "zar/standby/drums.h"
#include "zar/standby/panel_737.h"
#include "zar/standby/panel_767.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kPointerTurn = 1000;  // ft
constexpr int kBugTurn = 10000;
/// A hair above 1013 / 29.92: 14.96 in shows 507.
constexpr double kHectopascalsPerInch767 = 33.8569519;

/// Draws the drums at `counter`, as far as they show through the present clip, and resets that.
void drawCounter(Painter& paint, double altitude, const AltitudeDrumStyle& style, Point counter) {
    const auto placed = paint.translated(counter);
    paint.glWhite();
    drawAltitudeDrum(paint, altitude, style);
    paint.scissorreset();
    paint.glWhite();
}

/// Without the square cases there is room for these above and below the dial.
void drawAlerts737(Scene& scene) {
    const DisplayState& display = scene.cockpit.display;
    if (scene.cockpit.autopilot.altAlertActive) {
        scene.paint.glAmber();
        scene.paint.glTextCenter("ALTITUDE ALERT", {0, 120}, 14);
    }
    const double kindX = display.baroMinimumsSelected() ? -75 : display.captainSide ? -87 : -83;
    drawClassicMinimums(scene, {kindX, -123}, -53, display.minimums);
}

std::string settingText737(const DisplayState& display) {
    const PressureSetting setting(display.baroSetting);
    if (!display.baroInHectopascals()) return join(" ", setting.inches(), "  IN");
    return join(" ", setting.hectopascals(kHectopascalsPerInch), "  HPA");
}

}  // namespace

void crt767Altimeter(Scene& scene, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double altitude = cockpit.flight.altitude;
    recordCentre(cockpit, elAltimeter767, mount.centre);

    const auto placed = mounted(paint, mount);
    drawBezel(scene, 1, {}, 3.08);
    clipHere(paint, {-60, 7, 120, 39});
    {
        const auto enlarged = paint.scaled(2.2);
        drawCounter(paint, altitude, kDrum767, {-38, 12});
    }
    paint.call(List::Altimeter767Dial);
    paint.glBox({-65, 48}, {65, 4});

    const PressureSetting setting(cockpit.display.baroSetting);
    paint.glWhite();
    paint.glText("HPA", {-32, -35}, 14);
    paint.glText("IN", {22, -35}, 14);
    paint.glText(setting.hectopascals(kHectopascalsPerInch767), {-34, -50}, 16);
    paint.glText(setting.inches(), {14, -50}, 16);

    drawNeedle(paint, List::Needle767, turnAngle(altitude, kPointerTurn));
    drawHub(paint, 8, 6);
    drawRimMarker(paint, List::OrangeDialBug,
                  turnAngle(cockpit.autopilot.selectedAltitude(), kBugTurn), 100);
    EffectInstrRound76(scene, {}, 2.8);
    drawSelectionRing(scene, elAltimeter767, 100, RingStyle::Green);
}

void crt737Altimeter(Scene& scene, const Mount& mount) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double altitude = cockpit.flight.altitude;

    const auto placed = mounted(paint, mount);
    drawSquareCase(scene, 0.9);
    clipHere(paint, {-40, -45, 80, 34});
    {
        const auto enlarged = paint.scaled(1 / 0.7);
        drawCounter(paint, altitude, kDrum737, {-39, -20});
    }
    paint.call(List::Altimeter737Dial);
    paint.glBox({-35, -47}, {35, -10});
    paint.glGreen();
    paint.glText(settingText737(cockpit.display), {-44, 30}, 17);
    paint.glWhite();
    drawNeedle(paint, List::Needle737, turnAngle(altitude, kPointerTurn));
    cockpit.autopilot.engaged() ? paint.glMagenta() : paint.glGreen();
    drawRimMarker(paint, List::DialBug737,
                  turnAngle(cockpit.autopilot.selectedAltitude(), kBugTurn), 95);

    paint.glWhite();
    paint.glCircleFill({}, 5);
    paint.glDefaultColor();
    paint.glCircleFill({}, 2.5);
    if (cockpit.settings.efis737NoBox) drawAlerts737(scene);
}

}  // namespace zar
