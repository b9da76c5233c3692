#include "standin/presets.h"

#include "standin/airfield.h"

namespace standin {

FlightState parked() { return twinJet(); }

FlightState takeoff() {
    FlightState state = twinJet();
    state.ias = 120;
    state.acceleration = 3;
    state.controls = {.trim = 0.2, .flaps = 5.0 / 40, .flapLever = 5.0 / 40, .autobrake = 0};
    state.autopilot.flightDirector = state.autopilot.autothrottle = state.autopilot.goAround = true;
    state.autopilot.directorPitch = 15;
    setPower(state, 95);
    place(state, {0.6, 0}, kRunwayCourse);
    return state;
}

FlightState cruise() {
    FlightState state = twinJet();
    state.onGround = false;
    state.altitude = 35000;
    state.ias = 265;
    state.pitch = state.angleOfAttack = 2.5;
    state.controls = {.gear = 0, .gearLeverDown = false};
    state.weather = {.windFrom = 302, .windSpeed = 50};
    state.autopilot = {.heading = 90,
                       .altitude = 35000,
                       .airspeed = 265,
                       .mach = 0.78,
                       .directorPitch = 2.5,
                       .engaged = true,
                       .flightDirector = true,
                       .headingHold = true,
                       .altitudeHold = true,
                       .airspeedHold = true};
    setPower(state, 88);
    place(state, {-28, 6}, kRunwayCourse);
    return state;
}

FlightState approach() {
    constexpr double kMilesOut = 3;
    FlightState state = twinJet();
    state.onGround = false;
    state.altitude = kFieldElevation + (kMilesOut + kTouchdownMiles) * kGlidePathFeetPerMile;
    state.ias = 140;
    state.verticalSpeed = -720;
    state.pitch = 2;
    state.angleOfAttack = 5;
    state.controls = {.trim = 0.2,
                      .flaps = 30.0 / 40,
                      .flapLever = 30.0 / 40,
                      .spoilersArmed = true,
                      .autobrake = 3};
    state.autopilot = {.heading = 90,
                       .altitude = 5000,
                       .airspeed = 140,
                       .directorPitch = 2,
                       .engaged = true,
                       .flightDirector = true,
                       .localiserHold = true,
                       .glideslopeHold = true,
                       .airspeedHold = true};
    setPower(state, 58);
    place(state, {-kMilesOut, 0}, kRunwayCourse);
    return state;
}

std::optional<FlightState> preset(std::string_view name) {
    if (name == "parked") return parked();
    if (name == "takeoff") return takeoff();
    if (name == "cruise") return cruise();
    if (name == "approach") return approach();
    return std::nullopt;
}

}  // namespace standin
