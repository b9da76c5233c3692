#pragma once

// The mode codes of the flight mode annunciator. A code is the row of its text in `fmaTexts`;
// the mode control panel program may send any row up to 15.

namespace zar {

enum class SpeedMode {
    None = 0,
    Arm = 1,
    Thrust = 2,
    Speed = 3,
    Retard = 4,
    ThrottleHold = 5,
    FmcSpeed = 6,
    McpSpeed = 7,
    Idle = 8,
    SpeedAlternate = 9,
    ThrustReference = 10,
};

enum class RollMode {
    None = 0,
    HeadingSelect = 1,
    LocaliserArmed = 2,
    VorLoc = 3,
    ApproachLocaliser = 4,
    ApproachArmed = 5,
    Lnav = 8,
    Rollout = 9,
    HeadingHold = 10,
    TakeOff = 11,
    GoAround = 12,
};

enum class PitchMode {
    None = 0,
    Glideslope = 1,
    AltitudeHold = 2,
    McpSpeed = 3,
    VerticalSpeed = 4,
    AltitudeAcquire = 5,
    GlideslopeArmed = 6,
    TakeOff = 7,
    GoAround = 8,
    VnavSpeed = 9,
    VnavPath = 10,
    VnavAltitude = 11,
    Flare = 12,
};

enum class AutopilotStatus {
    None = 0,
    Command = 1,
    FlightDirector = 2,
    Land2 = 3,
    Land3 = 4,
    NoAutoland = 5,
};

enum class ArmedSpeedMode { None = 0, Arm = 1, Thrust = 2 };
enum class ArmedRollMode { None = 0, Lnav = 1, VorLoc = 2, Localiser = 3, Rollout = 4 };
enum class ArmedPitchMode { None = 0, Vnav = 1, Glideslope = 2, Flare = 3, VerticalSpeed = 4 };

}  // namespace zar
