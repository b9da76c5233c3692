#include "zar/primary/speed_limits.h"

#include <algorithm>
#include <utility>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/primary/flap_tracker.h"
#include "zar/primary/speed_scale.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Offsets in the interface area
constexpr int kStallWarningOffset = 0x5573;
constexpr int kLimitWordOffset = 0x5930;

constexpr int kSystemsStallWarning = 0x100;  // in `messageFileVersion`

constexpr double kTapeReach = 60;   // kt from the pointer to the end of the tape
constexpr double kOutOfSight = 80;  // kt from the pointer
constexpr double kHighThrust = 70;  // N1, percent
constexpr double kKnotsPerBlock = 6;
constexpr double kUpperPoleEnd = 700;  // kt

/// By how much the load raises the stall speed; with flaps out a fixed factor stands for it.
double loadEffect(const Cockpit& cockpit) {
    if (cockpit.systems.flapPosition() != 0) return 0.96;
    return std::sqrt(std::max(cockpit.handover.loadFactor625, 0.0) / kOneG);
}

/// The stall warning drops the load at once when the setting says so; the manoeuvre speed waits
/// until the smoothed load has settled at 1 g.
double stallLoadEffect(const Cockpit& cockpit) {
    if (cockpit.systems.flapPosition() == 0 && cockpit.settings.spdNoGForce) return 1;
    return loadEffect(cockpit);
}

/// Red blocks from `edge` as far as `end`, upwards for a `direction` of 1.
void drawBarberPole(Painter& paint, double edge, int direction, double end, double ias,
                    double right) {
    // Blocks beyond either end of the tape are skipped.
    const double hidden = std::max(direction * (ias - edge) - kOutOfSight, 0.0);
    double knots = edge + direction * kKnotsPerBlock * std::floor(hidden / kKnotsPerBlock);

    paint.glRed();
    for (int block = 0; block * kKnotsPerBlock <= 2 * kOutOfSight; ++block) {
        if (direction * (knots - ias) > kOutOfSight || direction * (knots - end) > 0) return;
        const double height = tapeHeight(knots, ias);
        paint.fillRect({50, height - 2}, {right, height + 3});
        knots += direction * kKnotsPerBlock;
    }
}

/// A line beside the tape from the height `open` to `closed`, where it turns in.
void drawAmberBand(Painter& paint, double open, double closed, double right) {
    paint.glDimmedAmber();
    paint.Mygllinewidth(2);
    paint.strip({{50, closed}, {right, closed}, {right, open}});
}

bool flapsUp(const Cockpit& cockpit) { return cockpit.handover.speedTapeVar == "UP"; }

/// While the flaps go out, the upper amber band reaches down to the next setting's placard.
double amberHighTarget(const Cockpit& cockpit, const FlapSchedule& schedule, double maximum,
                       bool slowingDown) {
    if (flapsUp(cockpit)) return maximum - 5;
    const double setting = valueOf(cockpit.handover.speedTapeVar);
    const bool moreToCome = setting != 30 && setting != 40 && schedule.nextPlacard != maximum;
    return slowingDown && moreToCome ? schedule.nextPlacard : maximum - 1;
}

}  // namespace

LowSpeeds lowSpeeds(const Cockpit& cockpit, double detentMinimum) {
    const double stall = cockpit.aircraft.stallSpeed;
    const double warning = stall != 0 ? stall : detentMinimum / 1.3 * 1.07;
    const double manoeuvre = stall != 0 ? 1.07 * stall * loadEffect(cockpit) : detentMinimum;
    const double margin = cockpit.flight.altitude / 2500;
    return {warning + margin, std::min(manoeuvre, cockpit.flight.ias + kTapeReach) + 2 * margin};
}

double maximumSpeed(const Cockpit& cockpit, double placard) {
    const SimFlightData& flight = cockpit.flight;
    double maximum = placard;
    if (flight.ias != 0 && flight.mach > 0.2) {
        maximum = std::min(maximum, flight.ias / flight.mach * cockpit.aircraft.mmo);
    }
    return maximum - flight.ias > kOutOfSight ? 500 : maximum;
}

void SpeedLimits::dropLowerBands(Cockpit& cockpit) {
    redLowTop_ = amberLowBottom_ = cockpit.handover.amberLowTop = 0;
}

void SpeedLimits::draw(Scene& scene, const FlapSchedule& schedule, const FlapTracker& flaps,
                       bool takingOff) {
    Cockpit& cockpit = scene.cockpit;
    const double seconds = lastFrameTick_.age(scene.clock.now());
    lastFrameTick_.set(scene.clock.now());
    frameMilliseconds_ = seconds > 1 ? 0 : nearest(1000 * seconds);

    const bool liftingOff = takingOff || flaps.leverUnmovedSinceLiftoff();
    reportStall(scene, drawLowerBands(scene, schedule.minimum, liftingOff));

    const double maximum = maximumSpeed(cockpit, schedule.placard);
    const bool slowingDown = (flaps.extending() || flaps.leverUp()) && !takingOff;
    drawUpperBands(scene, maximum, amberHighTarget(cockpit, schedule, maximum, slowingDown));
    if (cockpit.display.captainSide) reportLimits(scene);
}

void SpeedLimits::glide(double& edge, double target) const {
    edge = RateLimit(edge, target, frameMilliseconds_);
}

std::optional<double> SpeedLimits::drawLowerBands(Scene& scene, double detentMinimum,
                                                  bool liftingOff) {
    Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    const double ias = flight.ias;
    auto [warning, manoeuvre] = lowSpeeds(cockpit, detentMinimum);
    const bool safelyAirborne =
        !flight.onGround() && (ias > manoeuvre + 10 || flight.radioAlt > 250);
    if ((ias < 100 || liftingOff) && !safelyAirborne) return std::nullopt;

    const double thrust = cockpit.engines.higherN1();
    const double thrustLift = thrust > kHighThrust ? 25 : 0;
    if (std::abs(ias - (warning - thrustLift)) >= kOutOfSight) return std::nullopt;
    warning = (warning - thrustLift) * stallLoadEffect(cockpit);

    double& amberLowTop = cockpit.handover.amberLowTop;
    glide(amberLowBottom_, warning);
    glide(amberLowTop, manoeuvre - thrustLift);
    if (flight.radioAlt > cockpit.cdu.cduRefHeight || thrust < kHighThrust || flight.vs < -100) {
        drawAmberBand(scene.paint, tapeHeight(amberLowBottom_, ias) + 2,
                      tapeHeight(amberLowTop, ias), 55);
    }

    warning = std::min(warning, ias + kTapeReach);
    glide(redLowTop_, warning);
    drawBarberPole(scene.paint, redLowTop_, -1, ias - kOutOfSight, ias, 56);
    return flight.radioAlt < 50 ? 0 : warning;
}

void SpeedLimits::drawUpperBands(Scene& scene, double maximum, double amberFrom) {
    const double ias = scene.cockpit.flight.ias;
    if (maximum > 0) {
        // Rising from 0, the pole would show an overspeed for the first seconds of a run.
        if (redHighBottom_ == 0) redHighBottom_ = amberHighTop_ = amberHighBottom_ = maximum;
        glide(redHighBottom_, maximum);
        drawBarberPole(scene.paint, redHighBottom_, 1, kUpperPoleEnd, ias, 55);
    }

    glide(amberHighTop_, maximum - 1);
    glide(amberHighBottom_, amberFrom);
    const bool clean = flapsUp(scene.cockpit);
    if (clean || std::abs(amberHighTop_ - amberHighBottom_) > 1) {
        drawAmberBand(scene.paint, tapeHeight(amberHighTop_, ias),
                      tapeHeight(amberHighBottom_, ias), clean ? 54 : 55);
    }
}

void SpeedLimits::reportStall(Scene& scene, std::optional<double> warningSpeed) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.link.simState != 0 &&
        hasAny(cockpit.link.messageFileVersion, kSystemsStallWarning)) {
        // A held simulator must not leave the stick shaker running.
        scene.link.fsWriteB(kStallWarningOffset, 0);
        stallWarning_ = stallWarningSent_ = false;
        return;
    }

    if (warningSpeed) stallWarning_ = *warningSpeed > 0 && cockpit.flight.ias < *warningSpeed;
    if (cockpit.flight.onGround()) stallWarning_ = false;
    if (cockpit.display.captainSide && stallWarning_ != stallWarningSent_) {
        scene.link.fsWriteB(kStallWarningOffset, stallWarning_ ? 1 : 0);
        stallWarningSent_ = stallWarning_;
    }
}

void SpeedLimits::reportLimits(Scene& scene) {
    const double word = std::floor(redHighBottom_) * 1000 + std::floor(redLowTop_);
    if (std::exchange(limitWordSent_, word) != word)
        scene.link.WriteSimLong(kLimitWordOffset, word);
}

}  // namespace zar
