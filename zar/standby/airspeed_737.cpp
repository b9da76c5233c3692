#include <algorithm>

#include "zar/artwork/builders.h"
#include "zar/artwork/scales.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/primary/classic_speed_scale.h"
#include "zar/primary/reference_speeds.h"
#include "zar/standby/airspeed_marks.h"
#include "zar/standby/drums.h"
#include "zar/standby/panel_737.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kBandRadius = 106;
constexpr double kLabelRadius = 118;
constexpr double kDialEnd = 325;
constexpr double kTakeoffMarksBelow = 80;  // ft
constexpr int kHighestFirstLabel = 60;     // kt

/// The pointer and its bug rest up to `minIAS`; below 80 kt they then count from 30.
double pointerAngle(double knots, int minIAS) {
    if (knots > 80) return airspeedDialAngle(knots);
    return knots > minIAS ? (knots - 30) / 2 : 0;
}

void drawCounter(Painter& paint, double& ias) {
    selectWhite(paint, 1.5);
    paint.glBox({-27, -15}, {27, -60});
    clipHere(paint, {-27, -57, 54, 40});
    const auto counter = mounted(paint, {{-27, -40}, 1.5});
    drawSpeedDrum(paint, ias);
    paint.scissorreset();
}

void drawLabelledTick(Painter& paint, double angle, double outerRadius, std::string_view label) {
    paint.glGreen();
    paint.glArcLine({}, outerRadius, angle, -15);
    paint.glTextCenter(label, compassPoint(kLabelRadius, angle), 16);
}

/// A label gives way when its speed is close to the one before it.
void drawTakeoffTicks(Painter& paint, Cockpit& cockpit) {
    if (cockpit.flight.radioAlt >= kTakeoffMarksBelow) return;
    const SimAutopilotData& speeds = cockpit.autopilot;
    const auto mark = [&](double knots, std::string_view label) {
        drawLabelledTick(paint, calc737spd(knots, cockpit.settings), 113, label);
    };
    paint.Mygllinewidth(2);
    mark(speeds.v1Speed, "1");
    mark(speeds.vrSpeed, std::abs(speeds.v1Speed - speeds.vrSpeed) >= 3 ? "R" : "");
    mark(speeds.v2Speed, std::abs(speeds.v2Speed - speeds.vrSpeed) >= 3 ? "2" : "");
}

void drawLowSpeedBand(Painter& paint, Cockpit& cockpit) {
    const double stall = limited(cockpit.aircraft.stallSpeed, 0, 450);
    if (stall == 0) return;
    const auto arc = [&](double from, double to) {
        paint.glArc({}, kBandRadius, calc737spd(from, cockpit.settings),
                    calc737spd(to, cockpit.settings));
    };
    paint.glRed();
    if (stall >= 30) arc(15, 10 * std::floor(stall / 10));
    paint.glDimmedYellow();
    arc(stall, 1.07 * stall);
}

/// The 737-400 has plastic bugs on the rim.
void drawRimBugs(Painter& paint, Cockpit& cockpit) {
    const double radioAlt = cockpit.flight.radioAlt;
    if (radioAlt >= kTakeoffMarksBelow || cockpit.handover.flapLeverPos > 35) return;
    if (cockpit.engines.displayedN1(1) <= 40 && radioAlt >= 70) return;
    const auto bug = [&](double knots, List marker) {
        if (std::abs(knots) > 20) drawNeedle(paint, marker, calc737spd(knots, cockpit.settings));
    };
    bug(cockpit.autopilot.v1Speed, List::WhiteSpeedMarker);
    bug(cockpit.autopilot.vrSpeed, List::WhiteSpeedMarker);
    bug(cockpit.autopilot.v2Speed, List::YellowSpeedMarker);
}

void drawFlapSpeeds(Scene& scene, BarberPole& barberPole) {
    Cockpit& cockpit = scene.cockpit;
    const FlapDetent detent = followFlapLever(cockpit).value_or(FlapDetent{});
    if (nearest(detent.vext) != 0) {
        drawLabelledTick(scene.paint, calc737spd(detent.vext, cockpit.settings), 107,
                         trimmed(cockpit.handover.speedTapeVar));
    }
    // With no detent, or a type whose maximum Mach number is 0, the pole stands at the placard.
    const double limit = machLimited(cockpit, detent.vmax);
    const double maximum = limit != 0 ? limit : kDefaultPlacard;
    barberPole.draw(scene.paint, airspeedDialAngle(maximum), scene.clock.now());
}

}  // namespace

void BarberPole::draw(Painter& paint, double target, double now) {
    constexpr double kStripe = 10;
    const Stamp lastDrawn = barberPoleTime_;
    barberPoleTime_.set(now);
    paint.Mygllinewidth(2);  // also on the first call, which draws nothing
    if (!(barberPoleAngle_ >= 60)) barberPoleAngle_ = 200;
    if (!lastDrawn.isSet()) return;
    barberPoleAngle_ += (target - barberPoleAngle_) * std::min(lastDrawn.age(now), 1.0);

    paint.glRed();
    paint.glArcLine({}, kBandRadius, barberPoleAngle_, -15);
    const double length = std::min(kDialEnd - target, 360.0);  // none past the end of the dial
    for (int stripe = 0; stripe * kStripe <= length; ++stripe) {
        const double from = barberPoleAngle_ + stripe * kStripe;
        if (from >= kDialEnd) break;
        stripe % 2 == 0 ? paint.glRed() : paint.glWhite();
        paint.glArc({}, kBandRadius, from, std::min(from + kStripe, kDialEnd));
    }
}

void crt737Airspeed(Scene& scene, BarberPole& barberPole, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    SimFlightData& flight = cockpit.flight;
    int& minIAS = cockpit.settings.minIAS;
    minIAS = std::min(minIAS, kHighestFirstLabel);
    // The dial also takes them after a word of the reset's code that is not the reset itself.
    takeCduSpeeds(cockpit.autopilot, CduCodes::NotAutomatic);

    const auto placed = mounted(paint, mount);
    drawSquareCase(scene);
    if (!cockpit.aircraft.efis737Old) drawCounter(paint, flight.ias);
    paint.glWhite();
    paint.glBoxWH({-20, 23, 40, 25});
    paint.glTextCenter(machWindowText(flight.mach), {0, 35}, 24);
    paint.call(List::Airspeed737Dial);
    paint.glTextCenter(PadFormat(minIAS, " 0"), {0, 82}, 18);
    drawNeedle(paint, List::Needle737,
               flight.rawIas > minIAS ? pointerAngle(flight.ias, minIAS) : 0);

    if (cockpit.aircraft.acType == "737-400") {
        drawRimBugs(paint, cockpit);
    } else {
        drawTakeoffTicks(paint, cockpit);
        drawLowSpeedBand(paint, cockpit);
    }
    paint.glMagenta();
    drawRimMarker(paint, List::DialBug737, pointerAngle(selectedKnots(cockpit), minIAS), 112);
    drawFlapSpeeds(scene, barberPole);
    drawHub(paint, 8, 6);
}

}  // namespace zar
