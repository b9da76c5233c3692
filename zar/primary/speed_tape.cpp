#include "zar/primary/speed_tape.h"

#include <algorithm>
#include <optional>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/flap_schedule.h"
#include "zar/primary/rolling_digits.h"
#include "zar/primary/speed_scale.h"
#include "zar/primary/symbols.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kWindow{-10, -120, 110, 240};
constexpr Rect kTallWindow{-3, -135, 110, 270};
constexpr Rect kDigitWindow{-10, -16, 46, 32};
constexpr double kFastestCredible = 800;  // kt

void clipToTape(Painter& paint, DrawerHandover& handover) {
    const bool tall = handover.zarTapeShift != 0;
    if (tall) handover.tapeOffset = 15;
    paint.ScissorSet(tall ? kTallWindow : kWindow);
}

void drawFailure(Painter& paint) {
    paint.call(List::SpeedTapeBackground);
    paint.scissorreset();
    const auto placed = paint.translated({4, -10});
    drawTapeFlag(paint, "SPD", -16);
}

/// From 100 kt on the scale repeats itself, so one strip is scrolled round and round.
void drawScale(Painter& paint, double ias, int minIAS) {
    if (ias >= 100) {
        const auto scrolled = paint.translated({0, tapeHeight(-60, std::fmod(ias, 100))});
        return paint.call(List::SpeedTapeWithTicks);
    }
    const auto scrolled = paint.translated({0, tapeHeight(0, ias)});
    paint.call(List::SpeedTapeBackground);
    paint.myglColor5f(Colour::grey(0.9));
    paint.Mygllinewidth(3);
    for (int knots = 200; knots >= std::max(minIAS, 0); knots -= 10) {
        paint.glLine({43, kUnitsPerKnot * knots}, {50, kUnitsPerKnot * knots});
    }
}

void drawLabels(Painter& paint, double ias, int minIAS) {
    paint.glWhite();
    for (int step = -4; step <= 4; ++step) {
        const double knots = 20 * (std::floor(ias / 20) + step);
        const double base = tapeHeight(knots, ias) - 6;
        if (knots >= 100) {
            paint.glText(PadFormat(knots, "000"), {11, base}, 18);
        } else if (knots >= 0 && knots > minIAS) {
            paint.glText(PadFormat(knots, "00"), {17, base}, 18);
        }
    }
}

/// With no change to show, only the arrow's foot stands at the pointer's tip.
void drawTrendArrow(Painter& paint, std::optional<double> shown) {
    if (!shown) return;
    const double length = *shown;
    const double tip = length + 4 * sign(length);
    paint.glGreen();
    paint.Mygllinewidth(2);
    paint.strip({{43, 0}, {43, length}, {41, length}, {43, tip}, {45, length}, {43, length}});
}

/// What depends on the flaps and the phase of the flight: reference speeds, limits, flap speeds.
void drawSpeedMarks(Scene& scene, SpeedTapeMemory& memory, bool takingOff) {
    Cockpit& cockpit = scene.cockpit;
    memory.flaps.follow(scene, takingOff);
    const FlapTracker& flaps = memory.flaps;

    memory.references.drawTakeoff(scene, takingOff);
    const double reference = takingOff ? 0 : memory.references.drawApproach(scene, flaps);
    const FlapSchedule schedule = memory.flaps.scan(cockpit, takingOff, reference);
    memory.references.latchTakeoffFlaps(cockpit, takingOff);

    memory.limits.draw(scene, schedule, memory.flaps, takingOff);
    drawFlapMarks(scene.paint, cockpit, schedule);
}

}  // namespace

void crtZARSpeedTape(Scene& scene, SpeedTapeMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    double& ias = cockpit.flight.ias;
    const double now = scene.clock.now();

    if (cockpit.flight.onGround()) memory.limits.dropLowerBands(cockpit);
    acceptSpeedEntries(cockpit);
    const bool takingOff = memory.takeoffWindow.update(cockpit.flight.onGround(), now);
    if (!primaryPowered(cockpit)) return;

    const auto placed = paint.translated(origin);
    const auto clipFrame = paint.clipFrame();
    clipToTape(paint, cockpit.handover);
    memory.bug.update(cockpit);
    if (cockpit.settings.customerLayout2) {
        drawCustomerPlate(paint, Point{-115.5, 121.4} - origin, Point{-109.9, -119} - origin);
    }
    if (!cockpit.link.connected) return drawFailure(paint);

    drawScale(paint, ias, cockpit.settings.minIAS);
    drawLabels(paint, ias, cockpit.settings.minIAS);
    paint.call(List::SpeedReadoutBox);
    drawSpeedMarks(scene, memory, takingOff);
    drawTrendArrow(paint, memory.trend.update(cockpit, now));
    memory.bug.draw(paint, cockpit, now);

    // Beyond belief the speed counts as 0 from here on, so only its lower drums show it.
    const bool credible = !(ias > kFastestCredible);
    const DrumFigures figures = speedFigures(ias, credible);
    if (!credible) ias = 0;
    drawFigures(paint, figures, kDigitWindow);

    drawDisagreeFlag(scene);
    drawSelectedSpeed(paint, cockpit, origin);
    memory.lowerReadout.draw(paint, cockpit, now);
    drawSimulationRate(scene);
}

}  // namespace zar
