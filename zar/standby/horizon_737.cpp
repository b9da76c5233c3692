#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/link/sim_link.h"
#include "zar/primary/flight_director_cues.h"
#include "zar/primary/primary_memory.h"
#include "zar/primary/receiver.h"
#include "zar/standby/attitude_ball.h"
#include "zar/standby/panel_737.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kBankScale = 1.1;
constexpr double kRadioAltShownBelow = 2500;  // ft

/// Reads a needle word's localiser, and reports a large deviation.
int watchedLocaliser(SimNavData& nav, int word) {
    const int needle = localiserNeedle(word);
    if (std::abs(needle) > 18) nav.deviationExcess = true;
    return needle;
}

void drawBankAndSlip(Painter& paint, const SimFlightData& flight) {
    paint.Mygllinewidth(1.5);
    drawBankPointer(paint, flight.bank, kBankScale);
    const auto turned = paint.rotated(flight.bank).scaled(kBankScale);
    paint.glBoxWH({-7 + 20 * flight.slipBall / 128, 75, 14, 3});
}

void drawRunway(Painter& paint, Cockpit& cockpit, double& runwayLatSmoothed) {
    const SimFlightData& flight = cockpit.flight;
    const NavReceiver own = cockpit.display.captainSide ? cockpit.nav.nav1() : cockpit.nav.nav2();
    if (flight.radioAlt >= kRadioAltShownBelow || !hasToFrom(own.toFrom) || flight.ias <= 100) {
        return;
    }
    const int needle = watchedLocaliser(cockpit.nav, own.needleWord);
    runwayLatSmoothed = eased(runwayLatSmoothed, 42.0 * needle / 127, 10);
    const double x = 1.5 * runwayLatSmoothed;
    const double top = risingRunwayTop(flight);

    paint.rawLineWidth(1.5);
    cockpit.aircraft.is737 ? paint.glGreen() : paint.glAmber();
    drawRisingRunway(paint, {x, top});
    if (!cockpit.aircraft.is737) return;
    paint.glLine({x, top}, {x, top - 20});
    paint.glMagenta();
    paint.lines({{x - 2, top - 20}, {x - 2, -100}, {x + 2, top - 20}, {x + 2, -100}});
}

void drawAttitude(Scene& scene, Horizon737Memory& memory, PrimaryMemory& primary) {
    Painter& paint = scene.paint;
    const auto saved = paint.saved();
    clipHere(paint, kAttitudeWindow);
    drawBall(paint, scene.cockpit.flight, {List::SkyAndGround, List::PitchLadder});
    drawBankAndSlip(paint, scene.cockpit.flight);
    crtFD(scene, primary.flightDirector, primary.annunciator.modes);
    drawRunway(paint, scene.cockpit, memory.runwayLatSmoothed);
    paint.call(List::ClassicHorizonMaskWithBars);
    paint.glWhite();
    paint.scissorreset();
    paint.call(List::ClassicBankScale);
}

/// The beams are too narrow to follow on short final, so the needles stand still there.
void holdNeedles(Cockpit& cockpit, int& locDevHeld) {
    if (cockpit.flight.radioAlt > 200) {
        locDevHeld = cockpit.nav.nav1Deviation;
    } else if (cockpit.flight.radioAlt > 21) {
        cockpit.nav.nav1Deviation = locDevHeld;
    }
}

void drawMinimums(Scene& scene) {
    const DisplayState& display = scene.cockpit.display;
    const bool captain = display.captainSide;
    const double valueX = captain ? -113 : 107;
    if (display.baroMinimumsSelected()) {
        drawClassicMinimums(scene, {captain ? -135 : 85, 97}, valueX, display.minimums2);
    } else {
        drawClassicMinimums(scene, {captain ? -147 : 77, 97}, valueX, display.minimums);
    }
}

void drawRadioAltitude(Painter& paint, const Cockpit& cockpit) {
    if (cockpit.flight.radioAlt >= kRadioAltShownBelow) return;
    double feet = std::max<double>(cockpit.flight.radioAlt - cockpit.aircraft.radioAltMax,
                                   cockpit.settings.minRadioAlt);
    if (feet > 100) feet = 20 * std::floor(feet / 20);
    paint.glWhite();
    // The blanks stay in the centred text, so the digits stand right of the point.
    paint.glTextCenter(formatNumber(feet, "   0"), {cockpit.display.captainSide ? 65 : -102, -107},
                       24);
}

/// Hollow at the end of its scale.
void drawPointer(Painter& paint, double deflection, Points corners) {
    paint.glMagenta();
    std::abs(deflection) < 48 ? paint.outlinedPolygon(corners) : paint.loop(corners);
}

void drawGlideslope(Painter& paint, Cockpit& cockpit) {
    SimNavData& nav = cockpit.nav;
    if (nav.nav1().hasGlideslope) {
        const int needle = glideslopeNeedle(nav.nav1Deviation);
        nav.ndFlag = needle < -55 && cockpit.flight.vs < -200;
        const double y = -50.0 * needle / 117;
        drawPointer(paint, y, {{97, y + 5}, {104, y}, {97, y - 5}});
    }
    if (!nav.glideslopeFailed()) return;
    paint.glDefaultColor();
    paint.fillRect({115, -90}, {96, 90});
    paint.glAmber();
    paint.glBox({115, -30}, {103, 30});
    paint.glTextCenter("G", {108, 15}, 16);
    paint.glTextCenter("/", {108, 0}, 16);
    paint.glTextCenter("S", {108, -15}, 16);
}

void drawLocaliser(Painter& paint, Cockpit& cockpit) {
    if (!localiserPointerShown(cockpit)) return;
    const double x = 50.0 * watchedLocaliser(cockpit.nav, cockpit.nav.nav1Deviation) / 127;
    drawPointer(paint, x, {{x - 5, -123}, {x, -110}, {x + 5, -123}});
    if (!cockpit.nav.localiserFailed()) return;
    paint.glDefaultColor();
    paint.fillRect({-54, -110}, {54, -127});
    paint.glAmber();
    paint.glBox({-20, -110}, {20, -122});
    paint.glTextCenter("LOC", {0, -117}, 16);
}

/// Blinks while the simulator runs faster than real time.
void drawRate(Scene& scene, Point start) {
    Cockpit& cockpit = scene.cockpit;
    const reading::Extras extras = scene.link.fsExtras();
    cockpit.flight.simOut2 =
        extras.trueAltitude > 50000 ? cockpit.flight.altitude : extras.trueAltitude;
    cockpit.link.extraValue2 = extras.simRate;
    cockpit.link.extraValue3 = extras.stateWord;

    const double rate = cockpit.link.simulationRate();
    if (rate <= 1 || !scene.clock.inFirstHalfSecond()) return;
    scene.paint.glRed();
    scene.paint.glText("X" + hexText(static_cast<std::uint32_t>(nearest(rate))), start, 22);
}

}  // namespace

void crt737Horizon(Scene& scene, Horizon737Memory& memory, PrimaryMemory& primary,
                   const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!cockpit.systems.irsAligned()) {
        paint.scissorreset();  // as a lit horizon leaves it
        const auto placed = mounted(paint, mount).translated({-1, 10});
        return drawAttitudeFlag(paint);
    }
    {
        const auto placed = mounted(paint, mount);
        drawAttitude(scene, memory, primary);
        holdNeedles(cockpit, memory.locDevHeld);
        if (!cockpit.settings.efis737NoBox) drawMinimums(scene);
        drawRadioAltitude(paint, cockpit);
        paint.call(List::Horizon737Scales);
        drawGlideslope(paint, cockpit);
        drawLocaliser(paint, cockpit);
        drawFreezeBanner(scene, 20);
    }
    if (cockpit.link.simState == 0) drawRate(scene, mount.centre + Point{-205, -186});
    paint.glWhite();
}

}  // namespace zar
