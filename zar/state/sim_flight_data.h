#pragma once

#include "zar/state/bits.h"

namespace zar {

/// `speedTrend` while the simulator reports no acceleration.
inline constexpr double kNoSpeedTrend = 999;
/// The bit of `aoa` that the avionics master switch sets.
inline constexpr int kAvionicsOn = 0x10000;

/// Where the aircraft is and how it moves. The data cycle stores every value in every frame.
struct SimFlightData {
    // Position
    double latitude = 0;     ///< Degrees, north positive.
    double longitude = 0;    ///< Degrees, east positive.
    double altitude = 0;     ///< Indicated, ft; smoothed.
    double copilotAlt = 0;   ///< Indicated on the first officer's altimeter, ft.
    double simOut2 = 0;      ///< True altitude above sea level, ft.
    double rawRadioAlt = 0;  ///< Height above the ground as read, ft; 0 above 60000.
    double radioAlt = 0;     ///< Height above the ground, ft; smoothed.
    bool apFlagBit = false;  ///< The aircraft is on the ground.

    // Attitude and direction, in degrees
    double pitch = 0;        ///< Nose up positive.
    double bank = 0;         ///< Right wing down positive.
    double magHeading = 0;   ///< 0 to 360.
    double magVar = 0;       ///< Magnetic = true + `magVar`.
    double mapHeading = 0;   ///< True track.
    double trueHeading = 0;  ///< Magnetic track, whichever north the ND refers to.

    // Speeds
    double ias = 0;          ///< Indicated airspeed, kt; smoothed.
    double rawIas = 0;       ///< Indicated airspeed as read, kt.
    double standbyIas = 0;   ///< Airspeed of the standby instruments, kt.
    double tas = 0;          ///< True airspeed, kt.
    double groundSpeed = 0;  ///< Kt.
    double mach = 0;
    double vs = 0;          ///< Vertical speed, ft/min, climb positive.
    double speedTrend = 0;  ///< Acceleration, kt/s, or `kNoSpeedTrend`.

    // Balance
    double slipBall = 0;           ///< -128 to 127, positive to the right.
    double engineOutSlipBias = 0;  ///< Demonstration offset of the ball; 1 is 106 ball units.
    double groundSpeedCalc = 0;    ///< Flight path angle on the ground, degrees; never a speed.

    // Air
    double windDir = 0;        ///< Magnetic direction that the wind blows from, degrees.
    double windSpeed = 0;      ///< Kt.
    double engineValue13 = 0;  ///< Total air temperature, degrees C.

    int aoa = 0;          ///< A switch word, not an angle: see `kAvionicsOn`.
    int simTimeWord = 0;  ///< The simulator's UTC: low byte hours, high byte minutes.

    /// Length of the last frame in units of 20 ms, at most 20; 0 in the first frame.
    double cycleTimeFactor = 0;

    bool onGround() const { return apFlagBit; }
    double trueAltitude() const { return simOut2; }
    double trueTrack() const { return mapHeading; }
    double magneticTrack() const { return trueHeading; }
    double totalAirTemperature() const { return engineValue13; }
    bool avionicsOn() const { return hasAny(aoa, kAvionicsOn); }
    int utcHours() const { return simTimeWord & 0xFF; }
    int utcMinutes() const { return (simTimeWord >> 8) & 0xFF; }
};

}  // namespace zar
