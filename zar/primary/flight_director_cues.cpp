#include "zar/primary/flight_director_cues.h"

#include <algorithm>
#include <utility>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/annunciated_modes.h"
#include "zar/primary/flap_schedule.h"
#include "zar/primary/flight_director.h"
#include "zar/primary/pitch_scale.h"
#include "zar/primary/symbols.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kFirstOfficerDirectorFailed = 2400040;  // a `failureCode`
constexpr double kDefaultBarWidth = 7;
constexpr double kAutopilotSettledAbove = 400;  // ft

bool computesCommands(const Cockpit& cockpit, const AnnunciatedModes& modes) {
    const bool idle = cockpit.settings.apElan2 && modes.fdNoModes;
    return !idle && (cockpit.autopilot.fdOn || cockpit.autopilot.togaActive);
}

/// The autopilot flies the commands by definition, so the cues stay near the centre.
void keepCentred(Cockpit& cockpit, double rollLimit, double pitchLimit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const double pitch = cockpit.flight.pitch;
    autopilot.fdBarRoll = limited(autopilot.fdBarRoll, rollLimit);
    autopilot.fdBarPitch = limited(autopilot.fdBarPitch, pitch - pitchLimit, pitch + pitchLimit);
}

/// The cues trail the commands, but jump to them when the flight director is switched.
void followCommands(SimAutopilotData& autopilot, FlightDirectorMemory& memory, double now) {
    if (const double seconds = memory.fdPrevTick.age(now); seconds < 2) {
        autopilot.fdValue1 += (autopilot.fdBarPitch - autopilot.fdValue1) * seconds;
        autopilot.fdValue2 = eased(autopilot.fdValue2, autopilot.fdBarRoll, 10);
    }
    memory.fdPrevTick.set(now);

    const bool switched = std::exchange(memory.prevFdOn, autopilot.fdOn) != autopilot.fdOn;
    if (switched || !std::isfinite(autopilot.fdValue1)) {
        autopilot.fdValue1 = autopilot.fdBarPitch;
        autopilot.fdValue2 = autopilot.fdBarRoll;
    }
}

double cueHeight(const Cockpit& cockpit) {
    return pitchHeight(cockpit.autopilot.fdValue1, cockpit.flight.pitch);
}

void drawBars(Scene& scene, const AnnunciatedModes& modes, double halfLength, double width) {
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    const Point crossing{autopilot.fdValue2, cueHeight(scene.cockpit)};
    scene.paint.Mygllinewidth(width);
    scene.paint.glLine({-halfLength, crossing.y}, {halfLength, crossing.y});
    if (!modes.roll.text.empty() || autopilot.togaActive) {
        scene.paint.glLine({crossing.x, -halfLength}, {crossing.x, halfLength});
    }
}

/// Calls `drawLeftWing` for both wings of the V-bar.
template <class Drawing>
void drawVBar(Scene& scene, Drawing drawLeftWing) {
    const auto commanded = scene.paint.translated({0, cueHeight(scene.cockpit)})
                               .rotated(-scene.cockpit.autopilot.fdValue2);
    drawLeftWing();
    const auto mirrored = scene.paint.scaled(-1, 1);
    drawLeftWing();
}

/// The fill or the outline of the aircraft symbol that goes with cross bars.
void drawCrossSymbolPart(Painter& paint, const Settings& settings, List part) {
    const auto raised = paint.translated({0, settings.fdAlignCenter ? 4 : 1});
    paint.call(part);
}

// The glass display

double stallAttitude(const Cockpit& cockpit, double angleOfAttack) {
    const double flaps = cockpit.systems.flapPosition();
    if (flaps == 0) return 19;
    if (valueOf(cockpit.handover.currentFlapsText) < 10) return 30 - angleOfAttack;
    return 25 - angleOfAttack - 3 * flapFraction(flaps);
}

void drawGlassBars(Scene& scene, const AnnunciatedModes& modes) {
    Cockpit& cockpit = scene.cockpit;
    Settings& settings = cockpit.settings;
    if (settings.fdFactor == 0) settings.fdFactor = 1;
    if (!cockpit.display.captainSide &&
        cockpit.systems.failureCode == kFirstOfficerDirectorFailed) {
        return;
    }
    if (settings.fdWidth == 0) settings.fdWidth = kDefaultBarWidth;

    scene.paint.myglColor5f(kBlack);
    drawBars(scene, modes, 60.4, settings.fdWidth);
    scene.paint.glFDMagenta();
    drawBars(scene, modes, 60, 0.7 * settings.fdWidth);
    scene.paint.Mygllinewidth(1);
}

void drawGlassWing(Painter& paint) {
    paint.glFDMagenta();
    paint.polygon({{-61, -16}, {-67, -14}, {0, 1}, {0, 0}});
    paint.glDefaultColor();
    paint.polygon({{-61, -16}, {-67, -18}, {-67, -14}});
    paint.glMagenta();
    paint.Mygllinewidth(1);
    paint.loop({{-67, -18}, {-67, -14}, {0, 1}, {0, 0}});
}

// The classic displays

void drawClassicPitchLimit(Painter& paint, const Cockpit& cockpit) {
    const double flaps = cockpit.systems.flapPosition();
    if (!cockpit.aircraft.is747 || flaps == 0) return;
    const double limit = 15 + 5 * flapFraction(flaps);
    const auto raised = paint.translated({0, pitchHeight(limit, cockpit.flight.pitch)});
    paint.glLightGreen();
    paint.Mygllinewidth(2);
    drawPitchLimitSymbol(paint);
}

void drawClassicBars(Scene& scene, const AnnunciatedModes& modes) {
    scene.paint.glDefaultColor();
    drawBars(scene, modes, 60, scene.cockpit.aircraft.efis767 ? 1 : 4);
    scene.paint.glMagenta();
    drawBars(scene, modes, 60, 3);
    scene.paint.Mygllinewidth(1);
}

void drawClassicWing(Painter& paint, const Cockpit& cockpit) {
    static constexpr Point kBlunt[] = {{-40, -16}, {-40, -8}, {0, 1}, {0, -1}};
    static constexpr Point kPointed[] = {{-65, -16}, {-65, -10}, {0, 1}};
    const Points wing = cockpit.aircraft.is747 ? Points(kBlunt) : Points(kPointed);
    paint.glMagenta();
    paint.polygon(wing);
    if (!cockpit.settings.fontLineSmoothOff) paint.loop(wing);
}

}  // namespace

void drawAttitudeAircraftSymbol(Painter& paint, const Cockpit& cockpit) {
    if (!cockpit.settings.fdCross) {
        return paint.call(cockpit.aircraft.is747 ? List::DeltaAircraftSymbol
                                                 : List::SplitAircraftSymbol);
    }
    drawCrossSymbolPart(paint, cockpit.settings, List::AircraftSymbolFill);
    drawCrossSymbolPart(paint, cockpit.settings, List::AircraftSymbolOutline);
}

void crtFD(Scene& scene, FlightDirectorMemory& memory, const AnnunciatedModes& modes) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    SimAutopilotData& autopilot = cockpit.autopilot;
    if (computesCommands(cockpit, modes)) FDProc(scene, memory, modes);
    if (autopilot.engaged() && cockpit.flight.radioAlt > kAutopilotSettledAbove) {
        keepCentred(cockpit, 1, 0.5);
    }
    followCommands(autopilot, memory, scene.clock.now());

    const bool shown = (autopilot.fdOn || autopilot.togaActive) && !modes.fdNoModes;
    drawClassicPitchLimit(paint, cockpit);
    paint.Mygllinewidth(2);
    if (cockpit.settings.fdCross) {
        drawCrossSymbolPart(paint, cockpit.settings, List::AircraftSymbolFill);
        if (shown) drawClassicBars(scene, modes);
        drawCrossSymbolPart(paint, cockpit.settings, List::AircraftSymbolOutline);
    } else {
        drawAttitudeAircraftSymbol(paint, cockpit);
        if (shown) drawVBar(scene, [&] { drawClassicWing(paint, cockpit); });
    }
}

bool updateFlightDirector(Scene& scene, FlightDirectorMemory& memory,
                          const AnnunciatedModes& modes) {
    Cockpit& cockpit = scene.cockpit;
    SimAutopilotData& autopilot = cockpit.autopilot;
    const SimFlightData& flight = cockpit.flight;
    if (autopilot.fmaPitchMode == PitchMode::Glideslope && flight.radioAlt < 50) {
        autopilot.fdOn = false;
    }

    const bool computed = computesCommands(cockpit, modes);
    if (computed) FDProc(scene, memory, modes);
    if (autopilot.engaged() && !autopilot.togaActive &&
        (cockpit.program.customerPanelStarted() || flight.radioAlt > kAutopilotSettledAbove)) {
        keepCentred(cockpit, 0.2, 0.2);
    }
    if (memory.pliAngleSmoothed != 0) {
        autopilot.fdBarPitch = std::min(autopilot.fdBarPitch, memory.pliAngleSmoothed);
    }
    autopilot.fdBarPitch = limited(autopilot.fdBarPitch, flight.pitch - 15, flight.pitch + 15);
    followCommands(autopilot, memory, scene.clock.now());

    const bool switchedOn = !cockpit.display.expandedF6Active || ownDirectorSwitch(cockpit);
    return autopilot.togaActive || (computed && switchedOn && !modes.fdNoModes);
}

void drawPitchLimit(Scene& scene, FlightDirectorMemory& memory, double angleOfAttack) {
    Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    const bool slow = std::abs(flight.ias - cockpit.handover.amberLowTop) < 30;
    const bool flapsOut = cockpit.systems.flapPosition() != 0;
    if (cockpit.settings.hideFlapLim || flight.radioAlt <= -200 || !(slow || flapsOut)) return;

    double& limit = memory.pliAngleSmoothed;
    limit = eased(limit == 0 ? 20 : limit, stallAttitude(cockpit, angleOfAttack), 20);
    cockpit.autopilot.fdBarPitch = std::min(cockpit.autopilot.fdBarPitch, limit);

    Painter& paint = scene.paint;
    const double shown = std::min(limit, flight.pitch + 13.5);
    const auto raised = paint.translated({0, pitchHeight(shown, flight.pitch)});
    paint.glDefaultColor();
    paint.Mygllinewidth(4);
    drawPitchLimitSymbol(paint);
    paint.glYellow();
    paint.Mygllinewidth(2);
    drawPitchLimitSymbol(paint);
}

void takeExternalCommands(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const SimFlightData& flight = cockpit.flight;
    const double rollGain = cockpit.settings.fdCross ? -1.5 : 1.5;
    if (!cockpit.settings.apElan) {
        autopilot.fdBarPitch = -2.5 * (autopilot.gaValue2 + flight.pitch);
        autopilot.fdValue1 = -autopilot.gaValue2;
        autopilot.fdValue2 = rollGain * (autopilot.gaValue3 + flight.bank);
    }
    if (autopilot.cockpitAp1 == 0) return;
    autopilot.fdBarPitch = autopilot.cockpitAp1;
    if (!autopilot.engaged()) autopilot.fdBarRoll = rollGain * (flight.bank - autopilot.cockpitAp2);
}

void drawFlightDirector(Scene& scene, const AnnunciatedModes& modes) {
    if (scene.cockpit.settings.fdCross) return drawGlassBars(scene, modes);
    drawVBar(scene, [&scene] { drawGlassWing(scene.paint); });
}

}  // namespace zar
