#include "zar/eicas/egt_dial.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/eicas/dial_face.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using namespace egt_limit;
using EgtLimits = Numbered<int, 4>;

constexpr double kHighestPlausibleEgt = 1500;
constexpr int kCautionMargin = 40;  ///< The least distance between the amber and the red marker.

/// Under these failures the start limit counts as the maximum.
constexpr int kHotStart1 = 71;
constexpr int kHotStart2 = 72;

enum class EgtRange { Normal, Caution, Exceeded };
enum class ReadoutBox { White, Red, Flashing };

constexpr double angleOf(double egt) { return kEngineDialZero + egt / 4.761905; }

void discardBadValue(SimEngineData& engines, int engine) {
    ShownEngine shown = engines.shown(engine);
    if (shown.egt <= kHighestPlausibleEgt) return;
    shown.egt = 0;
    engines.setShown(engine, shown);
}

void takeTypeLimits(EgtLimits& limits, const AircraftType& aircraft) {
    const auto take = [&](int entry, double celsius) {
        if (celsius != 0) limits[entry] = nearestAs<std::int16_t>(celsius).value_or(limits[entry]);
    };
    take(kMaximum, aircraft.egtMax);
    take(kCaution, aircraft.egtLim);
    take(kStart, aircraft.egtRef);
}

EgtRange rangeOf(double egt, const Cockpit& cockpit) {
    const EgtLimits& limits = cockpit.engines.egtLimits;
    const int failure = cockpit.systems.failureGroup;
    const auto passes = [&](int entry) { return limits[entry] != 0 && egt > limits[entry]; };

    const bool hotStart = (failure == kHotStart1 || failure == kHotStart2) && egt > limits[kStart];
    if (hotStart || passes(kMaximum)) return EgtRange::Exceeded;
    return passes(kCaution) ? EgtRange::Caution : EgtRange::Normal;
}

/// The box warns of a hot start: it flashes on the way to the start limit, and is red beyond it.
ReadoutBox watchStart(bool& latch, const EngineReadings& engine, const Cockpit& cockpit) {
    ReadoutBox box = ReadoutBox::White;
    if (engine.egt > 560 || latch) {
        if (engine.egt <= cockpit.engines.egtLimits[kStart]) {
            if (engine.n1 < 40 && cockpit.flight.onGround()) box = ReadoutBox::Flashing;
        } else if (engine.n1 < 20) {
            box = ReadoutBox::Red;
            latch = true;
        }
    }
    if (engine.egt < 500) latch = false;
    return box;
}

void selectColour(Painter& paint, EgtRange range) {
    switch (range) {
        case EgtRange::Normal: return paint.glWhite();
        case EgtRange::Caution: return paint.glAmber();
        case EgtRange::Exceeded: return paint.glRed();
    }
}

void drawSector(Painter& paint, EgtRange range, double angle) {
    paint.myglColor5f(kDialSectorGrey);
    if (range == EgtRange::Caution) paint.glAmber(0.5);
    if (range == EgtRange::Exceeded) paint.plainColour({0.8, 0, 0, 0.5});
    fillDialSector(paint, kEngineDialZero, angle);
}

void drawReadoutBox(Painter& paint, ReadoutBox box, double blinkPhase) {
    const bool lit = within(blinkPhase, 0.25, 0.5) || blinkPhase >= 0.75;
    paint.glWhite();
    if (box == ReadoutBox::Red) paint.glRed();
    if (box == ReadoutBox::Flashing && !lit) paint.glDefaultColor();
    paint.glBox({0, 2}, {27, 16});
}

void drawLimitMarkers(Painter& paint, EgtLimits& limits, bool starting) {
    if (std::abs(limits[kMaximum] - limits[kCaution]) < kCautionMargin) {
        limits[kCaution] = limits[kMaximum] - kCautionMargin;
    }
    const auto mark = [&](int entry, EgtRange range, double length) {
        if (limits[entry] <= 0) return;
        selectColour(paint, range);
        paint.glArcLine({}, kEngineDialRadius, angleOf(limits[entry]), length);
    };
    paint.Mygllinewidth(1.8);
    if (starting) mark(kStart, EgtRange::Exceeded, 6);
    mark(kCaution, EgtRange::Caution, 4);
    mark(kMaximum, EgtRange::Exceeded, 6);
}

}  // namespace

void crtEGTDial(Scene& scene, EgtDialMemory& memory, int engine, Point centre) {
    Cockpit& cockpit = scene.cockpit;
    SimEngineData& engines = cockpit.engines;
    const bool filled = !cockpit.aircraft.eicas767;
    discardBadValue(engines, engine);
    if (filled) takeTypeLimits(engines.egtLimits, cockpit.aircraft);

    const EngineReadings readings = engineReadings(cockpit, engine);
    const EgtRange range = rangeOf(readings.egt, cockpit);
    const double angle = angleOf(std::max(readings.egt, 0.0));

    Painter& paint = scene.paint;
    const auto placed = paint.translated(centre);
    if (filled && readings.turning()) drawSector(paint, range, angle);
    selectColour(paint, range);
    paint.Mygllinewidth(2);
    paint.glArc({}, kEngineDialRadius, kEngineDialZero, angleOf(engines.egtLimits[kMaximum]), 5);
    drawReadoutBox(paint, watchStart(memory.egtStartLatch[engine], readings, cockpit),
                   scene.clock.blinkPhase());

    selectColour(paint, range);
    if (readings.turning()) drawDialNeedle(paint, angle, 33);
    if (readings.egt > 0 && engineDigitsLit(scene, engine)) {
        drawEngineReadout(scene, readings.egt, "000", kDialReadout, kDialReadoutSize);
    }
    drawLimitMarkers(paint, engines.egtLimits, readings.n2 < cockpit.aircraft.n2Stable - 8);

    if (engines.failedInFlight(engine) && !engines.engineShutdown[engine]) {
        paint.glAmber();
        paint.glTextCenter("ENG FAIL", {0, -8}, 12);
    }
}

}  // namespace zar
