#include "standin/airfield.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr double kIdleN1 = 22;
constexpr FieldPoint kMiddleMarker{-0.6, 0};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
double sine(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double cosine(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

double needle(double degreesOff, double fullScale) {
    return std::clamp(degreesOff / fullScale, -1.0, 1.0);
}

/// In the standard atmosphere.
void updateAirData(FlightState& state) {
    constexpr double kSeaLevelKelvin = 288.15;
    constexpr double kSeaLevelSoundKnots = 661.48;
    constexpr double kZeroCelsius = 273.15;
    const double temperatureRatio = 1 - 6.8756e-6 * state.altitude;
    const double impactRatio =
        std::pow(1 + 0.2 * std::pow(state.ias / kSeaLevelSoundKnots, 2), 3.5) - 1;
    const double heating = std::pow(impactRatio / std::pow(temperatureRatio, 5.2559) + 1, 1 / 3.5);

    state.mach = std::sqrt(5 * (heating - 1));
    state.tas = state.mach * kSeaLevelSoundKnots * std::sqrt(temperatureRatio);
    state.weather.outsideTemperature = kSeaLevelKelvin * temperatureRatio - kZeroCelsius;
    state.weather.totalTemperature = kSeaLevelKelvin * temperatureRatio * heating - kZeroCelsius;
}

void holdTrack(FlightState& state, double track) {
    const double windSpeed = state.onGround ? 0 : state.weather.windSpeed;
    const double windAngle = state.weather.windFrom - track;
    const double crosswind = windSpeed * sine(windAngle);
    const double crab =
        std::fabs(crosswind) < state.tas ? std::asin(crosswind / state.tas) / kRadiansPerDegree : 0;
    state.heading = asDirection(track + crab);
    state.groundSpeed = state.tas * cosine(crab) - windSpeed * cosine(windAngle);
}

void receiveIls(NavReceiver& receiver, const FlightState& state, FieldPoint point) {
    constexpr double kRangeMiles = 27;
    constexpr double kFeetPerMile = 6076;
    receiver.station.reset();
    if (distance(point, kLocaliser) > kRangeMiles) return;

    const double offCourse = asTurn(bearing(point, kLocaliser) - kRunwayCourse);
    receiver.station = {"IZAR", positionOf(kLocaliser), kFieldElevation, kRunwayCourse, 3};
    receiver.radial = asDirection(bearing(kLocaliser, point) - state.eastVariation);
    receiver.miles = distance(point, {});
    receiver.toStation = point.along < kLocaliser.along;
    receiver.needle = needle(receiver.toStation ? offCourse : asTurn(180 - offCourse), 2.5);

    const double feetToGo = (kTouchdownMiles - point.along) * kFeetPerMile;
    const double slope = std::atan2(state.altitude - kFieldElevation, feetToGo) / kRadiansPerDegree;
    receiver.glideslopeNeedle.reset();
    if (feetToGo > 0 && std::fabs(offCourse) < 10 && !state.onGround)
        receiver.glideslopeNeedle = needle(slope - 3, 0.7);
}

void receiveVor(NavReceiver& receiver, const FlightState& state, FieldPoint point) {
    receiver.station = {"ZAR", positionOf(kVor), kFieldElevation};
    receiver.radial = asDirection(bearing(kVor, point) - state.eastVariation);
    receiver.miles = distance(point, kVor);

    const double outbound = asTurn(receiver.course - receiver.radial);
    receiver.toStation = std::fabs(outbound) > 90;
    receiver.needle = needle(receiver.toStation ? asTurn(180 - outbound) : outbound, 10);
}

Marker markerAt(FieldPoint point) {
    if (distance(point, kOuterMarker) < 0.25) return Marker::Outer;
    return distance(point, kMiddleMarker) < 0.1 ? Marker::Middle : Marker::None;
}

}  // namespace

double asDirection(double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); }
double asTurn(double degrees) { return std::remainder(degrees, 360); }

Position positionOf(FieldPoint point) {
    const double miles = distance({}, point);
    const double course = bearing({}, point);
    return {kThreshold.latitude + miles * cosine(course) / 60,
            kThreshold.longitude + miles * sine(course) / 60 / cosine(kThreshold.latitude)};
}

double distance(FieldPoint from, FieldPoint to) {
    return std::hypot(to.along - from.along, to.right - from.right);
}

double bearing(FieldPoint from, FieldPoint to) {
    const double offRunway = std::atan2(to.right - from.right, to.along - from.along);
    return asDirection(kRunwayCourse + offRunway / kRadiansPerDegree);
}

FieldPoint moved(FieldPoint from, double course, double miles) {
    return {from.along + miles * cosine(course - kRunwayCourse),
            from.right + miles * sine(course - kRunwayCourse)};
}

FlightState twinJet() {
    FlightState state;
    state.altitude = state.groundElevation = kFieldElevation;
    state.eastVariation = 2;
    state.fuel = {.left = {1280, 6480}, .right = {1280, 6480}, .centre = {4300, 2900}};
    state.controls = {.trim = 0.2, .parkingBrake = true};
    state.radios = {.nav1 = {110.3, 90}, .nav2 = {114.2, 70}, .adf1 = {345.5, "ZA"}};
    state.autopilot = {.heading = 90, .altitude = 10000, .airspeed = 160};
    state.weather = {.windFrom = 62, .windSpeed = 10};
    setPower(state, kIdleN1);
    place(state, {}, kRunwayCourse);
    return state;
}

FlightState withEngines(FlightState state, int count) {
    state.engineCount = count;
    if (count == 3) state.title = "Stand-in three-engine jet";
    if (count == 4) state.title = "Stand-in four-engine jet";
    return state;
}

void setPower(FlightState& state, double n1) {
    const double power = (n1 - kIdleN1) / (100 - kIdleN1);
    state.engines.fill(
        {.lever = 100 * power,
         .n1 = n1,
         .n2 = 60 + 39 * power,
         .egt = 420 + 400 * power * power,
         .epr = 1 + 0.55 * power * power,
         .fuelFlow = 700 + 6300 * power * power * power * std::exp(-state.altitude / 40000),
         .oilTemperature = 85 + 20 * power,
         .oilPressure = 28 + 22 * power,
         .vibration = 0.3 + 0.6 * power,
         .hydraulicPressure = 3000,
         .fuelOn = true,
         .burning = true});
}

void place(FlightState& state, FieldPoint point, double track) {
    state.position = positionOf(point);
    updateAirData(state);
    holdTrack(state, track);

    Radios& radios = state.radios;
    receiveIls(radios.nav1, state, point);
    receiveVor(radios.nav2, state, point);
    radios.adf1.relativeBearing = asDirection(bearing(point, kOuterMarker) - state.heading);
    radios.marker = markerAt(point);
}

}  // namespace standin
