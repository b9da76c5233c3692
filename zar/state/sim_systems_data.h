#pragma once

#include <array>

#include "zar/state/bits.h"
#include "zar/state/numbered.h"

namespace zar {

/// Bits of `cockpitPowerBits`. A set bit takes the power away.
namespace power_off {
inline constexpr int kAll = 0x001;
inline constexpr int kCaptainPrimary = 0x002;
inline constexpr int kCaptainNd = 0x004;
inline constexpr int kUpperEicas = 0x008;
inline constexpr int kLowerEicas = 0x010;
inline constexpr int kFirstOfficerPrimary = 0x020;
inline constexpr int kFirstOfficerNd = 0x040;
inline constexpr int kStandby = 0x100;
}  // namespace power_off

/// Bits of `cockpitLighting`.
namespace cockpit_light {
inline constexpr int kClassicPanel = 0x020;  ///< the round dials of the classic 767 panel
}  // namespace cockpit_light

/// Bits of `fbwState`.
namespace control_loading {
inline constexpr int kInstalled = 0x20;
inline constexpr int kNormal = 0x40;
}  // namespace control_loading

/// A lever or surface word at the end of its travel.
inline constexpr double kFullTravel = 16383;
/// The spoiler word while the lever stands at ARMED.
inline constexpr double kSpoilersArmed = 4800;

/// Flight controls, gear, and what the aircraft systems program reports.
struct SimSystemsData {
    // Where the controls stand
    double simOut1 = 0;      ///< Flaps, 0 to 16383.
    double simOut8 = 0;      ///< Gear, 0 up to 16383 down.
    double simOut9 = 0;      ///< Parking brake; 0 is released.
    double simOut10 = 0;     ///< Pitot heat switch; 0 is off.
    double simOut11 = 0;     ///< Spoilers, 0 to 16383; see `kSpoilersArmed`.
    double simOut12 = 0;     ///< Elevator, -16383 to 16383.
    double simOut13 = 0;     ///< Aileron, -16383 to 16383.
    double rudderInput = 0;  ///< Rudder, -16383 to 16383.
    double simOut14 = 0;     ///< Stabiliser trim, -16384 to 16383.
    double simOut15 = 0;     ///< The cockpit interface's word 0x5424.
    double simOut16 = 0;     ///< Autobrake switch position.
    double simOut17 = 0;     ///< The cockpit interface's word 0x5420.

    // What the crew puts in, as raw 16-bit words
    double ctrlIn1 = 0;  ///< Flap lever, 0 to 16383; 0 means none.
    double spoilerCtrl = 0;
    double elevatorInput = 0;
    double ctrlIn4 = 0;     ///< Aileron.
    double ctrlIn5 = 0;     ///< Rudder; used when `rudderInput` is 0.
    double ctrlIn6 = 0;     ///< Stabiliser trim, unsigned.
    double gearLever = 0;   ///< 0 up, 16383 down.
    double brakeLeft = 0;   ///< 0 to 16383.
    double brakeRight = 0;  ///< 0 to 16383.
    double ctrlIn10 = 0;
    double parkingBrake = 0;
    double ctrlIn12 = 0;

    // Gear and flaps
    bool gearShown = false;   ///< The gear indication is wanted in this phase of the flight.
    bool flapsShown = false;  ///< The flap indication is wanted in this phase of the flight.
    bool flapsMoving = false;
    bool flapsRetracting = false;
    int simGearValue = 0;  ///< The systems program's gear byte; 1 or more overrides `simOut8`.
    bool flapLeverLocked = false;  ///< A failed lever: writes to it are dropped.
    bool spoilerLeverLocked = false;
    bool gearLeverLocked = false;

    // Power and sensors
    int cockpitPowerBits = 0;       ///< See `power_off`.
    bool elecOffStartDone = false;  ///< The dark start of `StartElecOff` has been sent.
    /// 0: the reference that the displays use; 1, 2: each side's; 3: each side uses its own.
    std::array<bool, 4> irsNotAligned{};

    // Lighting
    /// The cockpit's lighting bits, see `cockpit_light`. No reading fills them, so they stay 0 and
    /// the classic panel stays unlit.
    int cockpitLighting = 0;

    // Hydraulics
    Numbered<double, 4> hydPress;  ///< The simulator's pressures, as the last reader scaled them.
    Numbered<double, 4> hydQty;    ///< Raw: 16384 is full.
    /// The systems program's pressures, psi: 0 to 3 by system, 4 the sum of the first three.
    std::array<int, 5> systemsValues{};

    // APU, brakes, cabin
    double apuRpm = 0;                    ///< Percent; smoothed.
    double apuEgt = 0;                    ///< Degrees C; smoothed.
    double apuBleedAir = 0;               ///< 0 while the APU is cold.
    Numbered<double, 4> brakeTempTarget;  ///< Per wheel, degrees C above the air.
    Numbered<double, 4> brakeTemp;        ///< The same, as displayed.
    bool noSmokingSign = false;
    bool seatbeltSign = false;

    // Failures
    int failureCode = 0;   ///< The instructor's failure, such as 2800070; 0 none.
    int failureGroup = 0;  ///< The same while it is a short code, such as 71; else 0.
    int fireStatus = 0;    ///< 51 and 52: fire in engine 1 and 2.
    int failFlags1 = 0, failFlags2 = 0, failFlags3 = 0, failFlags4 = 0;
    double override1 = 0;  ///< Not 0 while the overrides apply.
    double override8 = 0;  ///< Vibration of engine 1, unless 0.
    double override9 = 0;  ///< Vibration of engine 2, unless 0.

    // Control loading
    int fbwState = 0;           ///< See `control_loading`.
    bool ctrlLoadFlag = false;  ///< Installed, but not in normal operation.
    int controlLoadStatus = 0;
    int controlLoadLow = 0;   ///< Its bits 0 to 4: 1 elevator, 2 ailerons, 4 rudder, 8 tiller.
    int controlLoadHigh = 0;  ///< Its bits 5 to 9.

    double flapPosition() const { return simOut1; }
    /// The flap lever where there is one, else the flaps themselves; 0 to 16383.
    double flapLever() const { return ctrlIn1 != 0 ? ctrlIn1 : simOut1; }
    double gearPosition() const { return simOut8; }
    bool pitotHeatOn() const { return simOut10 != 0; }
    double spoilers() const { return simOut11; }
    double elevator() const { return simOut12; }
    double aileron() const { return simOut13; }
    double stabiliserTrim() const { return simOut14; }
    double autobrakeSwitch() const { return simOut16; }
    bool irsAligned() const { return !irsNotAligned[0]; }
    /// Whether the display with this `power_off` bit has power.
    bool powered(int display) const { return !hasAny(cockpitPowerBits, power_off::kAll | display); }
};

}  // namespace zar
