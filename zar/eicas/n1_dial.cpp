#include "zar/eicas/n1_dial.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/config/aircraft_type_loader.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/dial_face.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

constexpr double kRedLine = 105;
constexpr double kLowestReference = 20;
constexpr double kReverserTransitSeconds = 1.5;
constexpr int kPublishedN1Offset = 0x5830;

/// The instructor's failures of engines 1 and 2 leave the fan windmilling.
constexpr int kEngine1Failure = 7000061;
constexpr int kEngine2Failure = 7000062;
constexpr double kWindmillingN1 = 16.2;

constexpr PerEngine<std::string_view> kAntiIce{
    {"AntiIceEng1", "AntiIceEng2", "AntiIceEng3", "AntiIceEng4"}};

struct ScaleLabel {
    std::string_view text;
    double n1;
    double radius;
    Point offset;
};

constexpr ScaleLabel kScaleLabels[] = {
    {"2", 20, 22, {-2, -3}}, {"4", 40, 21, {-2, -3}},   {"6", 60, 24, {-2, 0}},
    {"8", 80, 25, {0, 0}},   {"10", 100, 25, {-1, -2}},
};

constexpr double angleOf(double n1) { return kEngineDialZero + 2 * n1; }

void limitFailedEngine(Cockpit& cockpit) {
    const auto limit = [](double& n1) { n1 = std::min(n1, kWindmillingN1); };
    if (cockpit.systems.failureCode == kEngine1Failure) limit(cockpit.engines.n1Eng1Disp);
    if (cockpit.systems.failureCode == kEngine2Failure) limit(cockpit.engines.n1Eng2Disp);
}

bool antiIceShown(Scene& scene, int engine) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.aircraft.eicas767) return false;
    if (cockpit.link.systemsPresent) return nearest(scene.sysVars.GetSysVar(kAntiIce[engine])) != 0;
    return !cockpit.link.simFlag100 && cockpit.engines.antiIceOn(engine);
}

void drawScale(Painter& paint) {
    paint.glWhite();
    paint.Mygllinewidth(1.5);
    paint.glArc({}, kEngineDialRadius, kEngineDialZero, kEngineDialEnd, 5);
    for (int n1 = 0; n1 <= 100; n1 += 10) paint.glArcLine({}, kEngineDialRadius, angleOf(n1), -2);
    paint.glBox({0, 2}, {43, 16});

    paint.glRed();
    paint.glArcLine({}, kEngineDialRadius, angleOf(kRedLine), 5);

    paint.glWhite();
    for (const auto& [text, n1, radius, offset] : kScaleLabels) {
        paint.glText(text, compassPoint(radius, angleOf(n1)) + offset, 8);
    }
}

/// One step towards the N1 that the lever's position has given before.
double walkedCommand(double command, const SimEngineData& engines, double lever) {
    const auto percent = static_cast<std::size_t>(nearest(limited(lever, 1, 99)));
    const double learned = finiteOr(std::abs(engines.throttleN1Table[percent]));
    if (learned == 0) return 0;

    const double step = std::abs(learned - command) > 3 ? 0.5 : 0.03;
    return std::min(command + step * sign(learned - command), 120.0);
}

void drawCommandSector(Scene& scene, N1DialEngine& memory, int engine) {
    const SimEngineData& engines = scene.cockpit.engines;
    if (!scene.cockpit.settings.commandSector || !engines.burning(engine)) return;

    const EngineReadings readings = engineReadings(scene.cockpit, engine);
    memory.cmdN1 = walkedCommand(memory.cmdN1, engines, readings.lever);
    if (engines.reverserOut(engine)) return;

    memory.cmdN1Shown = eased(memory.cmdN1Shown, std::max(memory.cmdN1, 1.0), 10);
    if (readings.plausibleN1() <= 5) return;

    constexpr double kRise = 3;
    const double actual = angleOf(readings.n1);
    const double commanded = angleOf(std::min(memory.cmdN1Shown, kRedLine));
    Painter& paint = scene.paint;
    paint.Mygllinewidth(1.5);
    paint.glArc({}, kEngineDialRadius + kRise, std::min(actual, commanded + 1),
                std::max(actual, commanded + 1));
    paint.glArcLine({}, kEngineDialRadius, commanded, kRise);
    paint.glArcLine({}, kEngineDialRadius, actual, kRise);
}

/// "REV" takes the place of the reference, and is amber while the reverser travels.
void drawThrustCaption(Scene& scene, N1DialEngine& memory, int engine, double reference) {
    constexpr Point kStart{6, 17};
    const Cockpit& cockpit = scene.cockpit;
    const double now = scene.clock.now();
    if (const bool out = cockpit.engines.reverserOut(engine); out != memory.reversing) {
        memory.reversing = out;
        memory.reverseChangedAt.set(now);
    }
    // A change stays pending until it is more than the transit old, but is amber only for less.
    const bool pending = !memory.reverseChangedAt.olderThan(kReverserTransitSeconds, now);

    scene.paint.glLightGreen();
    if (memory.reverseChangedAt.within(kReverserTransitSeconds, now)) scene.paint.glAmber();
    if (memory.reversing || pending) {
        if (cockpit.flight.onGround()) scene.paint.glText("REV", kStart, 10);
    } else if (cockpit.settings.thrustRate && reference > 1) {
        scene.paint.glText(PadFormat(reference, " 00.0"), kStart, 10);
    }
}

void publish(SimLink& link, N1DialEngine& memory, int engine, double n1) {
    const int word = 10 * nearestAs<std::int16_t>(n1).value_or(0);
    if (word == memory.n1Published) return;
    memory.n1Published = word;
    link.WriteSimInt(kPublishedN1Offset + 2 * (engine - 1), word);
}

void drawReferenceBug(Painter& paint, double reference) {
    const double angle = angleOf(reference);
    paint.Mygllinewidth(2);
    paint.myglColor5f({0, 0.9, 0.6});
    paint.strip(
        {compassPoint(36, angle + 5), compassPoint(31, angle), compassPoint(36, angle - 5)});
}

}  // namespace

double N1Reference::update(Scene& scene, int engine) {
    Cockpit& cockpit = scene.cockpit;
    SimEngineData& engines = cockpit.engines;
    const double now = scene.clock.now();
    if (cockpit.autopilot.thrustRefText != thrustRefText_) {
        thrustRefText_ = cockpit.autopilot.thrustRefText;
        textChangedAt_.set(now);
        doType({cockpit, scene.files, scene.log});
    }
    holdTakeoffReference(cockpit, now);

    double target = 0;
    if (!engines.n1RefPerEngine) {
        if (engines.n1RefTarget > kLowestReference) lastValid_ = engines.n1RefTarget;
        target = engines.n1RefTarget = lastValid_;
        n1RefDisp_ = eased(n1RefDisp_, target, 20);
    } else if (engine <= 2) {
        target = engine == 1 ? engines.n1RefEng1 : engines.n1RefEng2;
        n1RefDisp_ = perEngine_[engine] = eased(perEngine_[engine], target, 20);
    }
    if (target == 0) n1RefDisp_ = 0;
    return n1RefDisp_;
}

/// One customer wants a derated take-off to keep showing the full take-off reference.
void N1Reference::holdTakeoffReference(Cockpit& cockpit, double now) {
    if (!equalsIgnoringCase(cockpit.aircraft.customer, kCustomerDeratedTakeoff)) return;

    double& target = cockpit.engines.n1RefTarget;
    if (contains(thrustRefText_, "D-")) {
        if (n1RefTakeoff_ != 0) target = n1RefTakeoff_;
    } else if (contains(thrustRefText_, "TO") && textChangedAt_.expired(5, now)) {
        n1RefTakeoff_ = target;
    }
}

void crtN1Dial(Scene& scene, N1DialMemory& memory, int engine, Point centre) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double reference = memory.reference.update(scene, engine);
    limitFailedEngine(cockpit);
    const double n1 = engineReadings(cockpit, engine).plausibleN1();
    publish(scene.link, memory.engines[engine], engine, n1);

    const auto placed = paint.translated(centre);
    if (antiIceShown(scene, engine)) {
        paint.glGreen();
        paint.glTextCenter("TAI", {-16, 24}, 10);
    }
    paint.myglColor5f(kDialSectorGrey);
    if (!cockpit.aircraft.eicas767) fillDialSector(paint, kEngineDialZero, angleOf(n1));
    drawScale(paint);
    paint.Mygllinewidth(2);
    drawDialNeedle(paint, angleOf(n1));
    drawCommandSector(scene, memory.engines[engine], engine);
    drawThrustCaption(scene, memory.engines[engine], engine, reference);

    paint.glWhite();
    if (n1 > -1) drawEngineReadout(scene, n1, "  0.0", kDialReadout, kDialReadoutSize);
    if (cockpit.settings.throttleBug && !cockpit.engines.failedInFlight(engine) && reference > 1) {
        drawReferenceBug(paint, reference);
    }
}

}  // namespace zar
