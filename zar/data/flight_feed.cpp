#include "zar/data/flight_feed.h"

#include <cmath>

#include "zar/data/system_variables.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kVerticalSpeedLimit = 15000;
constexpr double kHighestTrueAltitude = 50000;
constexpr double kHighestRadioAltitude = 60000;
/// Some simulators slip in a radio altitude of exactly this, ft.
constexpr double kSpuriousRadioAltitude = 3000;
constexpr double kBallUnitsPerBias = 106;

/// Radio altitudes, ft.
constexpr double kWindShownFrom = 45;
constexpr double kDriftShownFrom = 70;
constexpr double kWindshearFrom = 150;
constexpr double kWindshearUpTo = 2500;
constexpr double kWindshearKnots = 10;

/// The `n` of a filter that the setting "SmoothValues" can switch off.
double damping(const Cycle& cycle, double n) {
    return cycle.cockpit.settings.valueSmoothingOff ? 1 : n;
}

void readSpeeds(const Cycle& cycle, const reading::Flight& poll) {
    SimFlightData& flight = cycle.cockpit.flight;
    flight.rawIas = flight.standbyIas = poll.ias;
    const bool dropout = poll.ias == 0 && !flight.onGround() && !cycle.settling;
    if (!dropout) cycle.ease(flight.ias, poll.ias, damping(cycle, 10));

    flight.tas = poll.tas;
    flight.mach = poll.mach;
    flight.vs = limited(poll.vs, kVerticalSpeedLimit);
    flight.speedTrend = finiteOr(cycle.link.fsAccel().value_or(kNoSpeedTrend), kNoSpeedTrend);
}

void readSlipAndSwitches(const Cycle& cycle) {
    SimFlightData& flight = cycle.cockpit.flight;
    const auto [slipByte, switches] = cycle.link.fsSlipAoA();
    flight.slipBall = signedLowByte(slipByte) + kBallUnitsPerBias * flight.engineOutSlipBias;
    flight.aoa = switches;
}

}  // namespace

void FlightFeed::update(const Cycle& cycle, const reading::Flight& poll) {
    SimFlightData& flight = cycle.cockpit.flight;
    flight.latitude = poll.latitude;
    flight.longitude = poll.longitude;
    flight.magVar = poll.magVar;
    flight.apFlagBit = hasAny(cycle.link.fsAutoPilotRead().modes, autopilot_flag::kOnGround);
    flight.simTimeWord = cycle.link.fsReadTime();

    readAttitude(cycle, poll);
    readAltitudes(cycle, poll);
    readRadioAltitude(cycle, poll.radioAlt);
    readSpeeds(cycle, poll);
    readSlipAndSwitches(cycle);
    readWind(cycle);
}

void FlightFeed::readAttitude(const Cycle& cycle, const reading::Flight& poll) {
    SimFlightData& flight = cycle.cockpit.flight;
    const double n = damping(cycle, 4);
    flight.magHeading = cycle.easeDirection(heading_, poll.magHeading, n);
    flight.pitch = AngleDiff(cycle.easeDirection(pitch_, poll.pitch, n), 0);
    flight.bank = AngleDiff(cycle.easeDirection(bank_, poll.bank, n), 0);
}

void FlightFeed::readAltitudes(const Cycle& cycle, const reading::Flight& poll) {
    Cockpit& cockpit = cycle.cockpit;
    SimFlightData& flight = cockpit.flight;

    // Without a setting of its own, the first officer's altimeter reads far too low.
    const auto copilot = cycle.link.fsCopilotAlt().value_or(reading::CopilotAltimeter{});
    const bool copilotSeparate = copilot.baroInHg != 0 && !cockpit.settings.disableCoPilotQNH;
    const bool showsCopilot = copilotSeparate && !cockpit.display.captainSide;

    const double indicated = showsCopilot ? copilot.altitude : poll.altitude;
    flight.altitude = cycle.ease(altitude_, indicated, damping(cycle, 4));
    flight.copilotAlt = copilotSeparate ? copilot.altitude : flight.altitude;
    cockpit.nav.copilotBaroInHg = copilotSeparate ? copilot.baroInHg : 0;

    const double trueAltitude = cycle.link.fsExtras().trueAltitude;
    flight.simOut2 = trueAltitude > kHighestTrueAltitude ? flight.altitude : trueAltitude;
}

void FlightFeed::readRadioAltitude(const Cycle& cycle, double height) {
    if (height != kSpuriousRadioAltitude || cycle.settling) {
        rawRadioAlt_ = height > kHighestRadioAltitude ? 0 : height;
    }
    cycle.cockpit.flight.rawRadioAlt = rawRadioAlt_;
    cycle.cockpit.flight.radioAlt = cycle.ease(radioAlt_, rawRadioAlt_, 4);
}

void FlightFeed::readWind(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    SimFlightData& flight = cockpit.flight;
    const reading::Wind wind = cycle.link.fsWind();

    const bool nearGround = flight.onGround() || flight.radioAlt < kWindShownFrom;
    flight.windDir = FixAngle(wind.directionWord * 360.0 / 65536 + flight.magVar);
    flight.windSpeed = nearGround && cockpit.settings.noWindOnGround ? 0 : wind.speed;

    const double gust = std::abs(wind.speed - std::exchange(windSpeed_, wind.speed));
    const bool shear =
        gust > kWindshearKnots && within(flight.radioAlt, kWindshearFrom, kWindshearUpTo);
    if ((shear && !cycle.settling) || cycle.sysVars.isOn("windshearsim")) {
        cockpit.alerts.windshearShown = true;
        cockpit.alerts.windshearSince.set(cycle.now);
    }
}

void deriveTrack(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    SimFlightData& flight = cockpit.flight;
    const double heading = flight.magHeading - flight.magVar;
    const double windFrom = flight.windDir - flight.magVar;
    const double east = flight.tas * MySin(heading) - flight.windSpeed * MySin(windFrom);
    const double north = flight.tas * MyCos(heading) - flight.windSpeed * MyCos(windFrom);
    const bool aloft = flight.rawRadioAlt >= kDriftShownFrom;
    // Just after connecting there is no track yet to keep.
    const bool normalFlight = cockpit.link.simState == 0 || cycle.settling;
    if (!aloft) {
        flight.mapHeading = FixAngle(heading);
    } else if (normalFlight) {
        flight.mapHeading = flight.tas >= 1 ? compassAngle(east, north) : FixAngle(heading);
    }
    flight.trueHeading = FixAngle(flight.mapHeading + flight.magVar);
}

}  // namespace zar
