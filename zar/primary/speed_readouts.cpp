#include "zar/primary/speed_readouts.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/draw/painter.h"
#include "zar/draw/palette.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kAirborneFrom = 80;  // ft
constexpr double kLowestMachShown = 0.4;
constexpr double kBoxedSeconds = 3;
constexpr double kHighestTrueAltitude = 50000;  // ft

void drawGroundSpeed(Painter& paint, double knots, double base) {
    paint.glText("GS ", {5, base}, 14);
    paint.glText("  " + formatNumber(knots, "0"), {3, base}, 18);
}

void readExtras(Scene& scene) {
    const reading::Extras extras = scene.link.fsExtras();
    SimFlightData& flight = scene.cockpit.flight;
    flight.simOut2 =
        extras.trueAltitude > kHighestTrueAltitude ? flight.altitude : extras.trueAltitude;
    scene.cockpit.link.extraValue2 = extras.simRate;
    scene.cockpit.link.extraValue3 = extras.stateWord;
}

}  // namespace

void LowerReadout::draw(Painter& paint, const Cockpit& cockpit, double now) {
    if (cockpit.display.ndScissorScale != 0) return;
    const SimFlightData& flight = cockpit.flight;
    const double base = -136 - cockpit.handover.tapeOffset;
    paint.glWhite();
    if (flight.radioAlt < kAirborneFrom) {
        if (cockpit.systems.irsAligned() && !cockpit.settings.customerLayout) {
            drawGroundSpeed(paint, flight.groundSpeed, base);
        }
        return;
    }

    const bool mach = flight.mach >= kLowestMachShown;
    if (mach) {
        paint.glText(PadFormat(flight.mach, ".000"), {8, base}, 18);
    } else {
        drawGroundSpeed(paint, flight.groundSpeed, base);
    }

    if (std::exchange(readoutIsMach_, mach) != mach) readoutChangeTime_.set(now);
    if (!readoutChangeTime_.within(kBoxedSeconds, now)) return;
    paint.Mygllinewidth(2);
    paint.glBoxWH({2, cockpit.handover.zarTapeShift != 0 ? -152 : -138, 48, 15});
}

void drawDisagreeFlag(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const char* otherPitot = cockpit.display.captainSide ? "bkr_pitotfo" : "bkr_pitotcapt";
    if (!scene.sysVars.isOn(otherPitot) || cockpit.flight.onGround()) return;

    Painter& paint = scene.paint;
    selectTapeColour(paint, cockpit.settings);
    paint.fillRect({0, -135}, {42, -110});
    paint.glDimmedAmber();
    paint.glText("IAS", {0, -120}, 10);
    paint.glText("DISAGREE", {0, -130}, 10);
}

void drawSimulationRate(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.link.simState != 0) return;
    readExtras(scene);

    const double rate = cockpit.link.simulationRate();
    if (rate <= 1 || !scene.clock.inFirstHalfSecond()) return;
    scene.paint.glRed();
    scene.paint.glText("X" + plainText(floorToInt(rate)),
                       {7, cockpit.handover.zarTapeShift != 0 ? -175 : -155}, 22);
}

}  // namespace zar
