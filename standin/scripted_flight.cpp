#include "standin/scripted_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standin {
namespace {

enum class Phase { Takeoff, Enroute, Approach, Rollout };

/// Where a leg ends, and how it is flown.
struct Waypoint {
    FieldPoint point;
    double height;    ///< Above the field, ft.
    double turnLead;  ///< How far before it the next leg begins, NM.
    double ias;
    double n1;
    double flaps;  ///< Degrees.
    bool gearDown;
    Phase phase;
};

constexpr double kInterceptHeight = 3000;
constexpr FieldPoint kGlidePathStart{kTouchdownMiles - kInterceptHeight / kGlidePathFeetPerMile, 0};

// clang-format off
constexpr Waypoint kRoute[] = {
    // point              height  lead  ias  N1  flaps gear
    {{0, 0},                   0, 0,      0, 22,  5, true,  Phase::Takeoff},
    {{1.1, 0},                 0, 0,    160, 95,  5, true,  Phase::Takeoff},
    {{4, 0},                2200, 0,    170, 95,  5, false, Phase::Takeoff},
    {{12, 0},               5600, 1.6,  250, 90,  0, false, Phase::Enroute},
    {{16, -10},             8600, 2.5,  250, 90,  0, false, Phase::Enroute},
    {{0, -15},              8600, 0.8,  280, 76,  0, false, Phase::Enroute},
    {{-18, -10},            4600, 1.2,  220, 35,  0, false, Phase::Enroute},
    {{-19, -4}, kInterceptHeight, 0.6,  190, 35,  5, false, Phase::Enroute},
    {{-14, 0},  kInterceptHeight, 0.6,  180, 60,  5, false, Phase::Enroute},
    {kGlidePathStart, kInterceptHeight, 0, 160, 62, 15, true, Phase::Approach},
    {{kTouchdownMiles, 0},     0, 0,    140, 58, 30, true,  Phase::Approach},
    {{1.6, 0},                 0, 0,      0, 22, 30, true,  Phase::Rollout},
};
// clang-format on

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Moves `value` towards `target` by at most `step`.
void slew(double& value, double target, double step) {
    value += std::clamp(target - value, -step, step);
}

}  // namespace

std::vector<TurningPoint> turningPoints() {
    std::vector<TurningPoint> points;
    for (const Waypoint& waypoint : kRoute) {
        if (waypoint.phase != Phase::Enroute) continue;
        points.push_back({waypoint.point, kFieldElevation + waypoint.height});
    }
    return points;
}

struct ScriptedFlight::LegProgress {
    const Waypoint& from;
    const Waypoint& to;
    double course;
    double length;
    double flown;
};

void ScriptedFlight::advance(double seconds) {
    if (seconds <= 0) return;

    const LegProgress leg = progress();
    steer(leg, seconds);
    climb(leg, seconds);
    holdSpeed(leg, seconds);
    workCockpit(leg, seconds);

    point_ = moved(point_, track_, state_.groundSpeed * seconds / 3600);
    place(state_, point_, track_);
    state_.utcSeconds += seconds;
    if (leg.length - leg.flown <= leg.to.turnLead && leg.to.phase != Phase::Rollout) ++next_;
}

bool ScriptedFlight::finished() const {
    return kRoute[next_].phase == Phase::Rollout && state_.ias < 0.1;
}

ScriptedFlight::LegProgress ScriptedFlight::progress() const {
    const Waypoint& from = kRoute[next_ - 1];
    const Waypoint& to = kRoute[next_];
    const double course = bearing(from.point, to.point);
    const double offCourse = (bearing(from.point, point_) - course) * kRadiansPerDegree;
    return {from, to, course, distance(from.point, to.point),
            distance(from.point, point_) * std::cos(offCourse)};
}

void ScriptedFlight::steer(const LegProgress& leg, double seconds) {
    constexpr double kLookAheadSeconds = 25;
    constexpr double kTurnRateTimesKnots = 1091;  // degrees a second at 45 degrees of bank
    if (state_.onGround) return slew(state_.bank, 0, 5 * seconds);

    const double lookAhead = state_.groundSpeed * kLookAheadSeconds / 3600;
    const FieldPoint aim = moved(leg.from.point, leg.course, leg.flown + lookAhead);
    const double wanted = std::clamp(1.5 * asTurn(bearing(point_, aim) - track_), -25.0, 25.0);
    state_.autopilot.directorBank = wanted;
    state_.controls.aileron = (wanted - state_.bank) / 60;
    slew(state_.bank, wanted, 4 * seconds);
    track_ +=
        kTurnRateTimesKnots * std::tan(state_.bank * kRadiansPerDegree) / state_.tas * seconds;
}

void ScriptedFlight::climb(const LegProgress& leg, double seconds) {
    constexpr double kFeetPerMinutePerKnot = 101.3;
    const double feetPerMile = (leg.to.height - leg.from.height) / leg.length;
    const double onProfile = kFieldElevation + leg.from.height + feetPerMile * leg.flown;
    const double wanted = feetPerMile * state_.groundSpeed / 60 +
                          std::clamp(6 * (onProfile - state_.altitude), -600.0, 600.0);

    slew(state_.verticalSpeed, wanted, 250 * seconds);
    state_.altitude =
        std::max(state_.altitude + state_.verticalSpeed * seconds / 60, kFieldElevation);
    state_.onGround = state_.altitude == kFieldElevation;
    if (state_.onGround) state_.verticalSpeed = 0;

    const double airspeed = std::max(state_.tas, 100.0) * kFeetPerMinutePerKnot;
    slew(state_.angleOfAttack, state_.onGround ? 0 : 750 / state_.ias, 2 * seconds);
    state_.pitch = state_.angleOfAttack + state_.verticalSpeed / airspeed / kRadiansPerDegree;
    state_.autopilot.directorPitch = state_.angleOfAttack + wanted / airspeed / kRadiansPerDegree;
}

void ScriptedFlight::holdSpeed(const LegProgress& leg, double seconds) {
    const double limit = state_.onGround ? 3 : 1;
    state_.acceleration = std::clamp((leg.to.ias - state_.ias) / 3, -limit, limit);
    state_.ias = std::max(state_.ias + state_.acceleration * seconds, 0.0);

    double n1 = state_.engines[0].n1;
    slew(n1, leg.to.n1, 9 * seconds);
    setPower(state_, n1);
    for (Tank* tank : {&state_.fuel.left, &state_.fuel.right})
        tank->pounds -= state_.engines[0].fuelFlow * state_.engineCount / 2 * seconds / 3600;
}

void ScriptedFlight::workCockpit(const LegProgress& leg, double seconds) {
    const Phase phase = leg.to.phase;
    Controls& controls = state_.controls;
    controls.parkingBrake = false;
    controls.flapLever = leg.to.flaps / 40;
    controls.gearLeverDown = leg.to.gearDown || state_.altitude < kFieldElevation + 50;
    controls.spoilersArmed = phase == Phase::Approach;
    controls.spoilers = controls.brakes = phase == Phase::Rollout ? 1 : 0;
    slew(controls.flaps, controls.flapLever, seconds / 40);
    slew(controls.gear, controls.gearLeverDown ? 1 : 0, seconds / 8);

    Autopilot& autopilot = state_.autopilot;
    autopilot.heading = std::round(asDirection(leg.course - state_.eastVariation));
    autopilot.altitude = kFieldElevation + std::max(leg.to.height, kInterceptHeight);
    autopilot.airspeed = std::max(leg.to.ias, 140.0);
    autopilot.flightDirector = autopilot.autothrottle = phase != Phase::Rollout;
    autopilot.goAround = phase == Phase::Takeoff;
    autopilot.engaged = autopilot.airspeedHold =
        phase == Phase::Enroute || phase == Phase::Approach;
    autopilot.headingHold = phase == Phase::Enroute;
    autopilot.localiserHold = phase == Phase::Approach;
    autopilot.glideslopeHold = phase == Phase::Approach && leg.to.height == 0;
    autopilot.altitudeHold = autopilot.engaged && !autopilot.glideslopeHold;
}

}  // namespace standin
