#pragma once

#include <array>
#include <string>

#include "zar/state/bits.h"
#include "zar/state/flight_modes.h"
#include "zar/state/stamp.h"

namespace zar {

/// Bits of `simOut4`: the modes of the simulator's own autopilot.
namespace autopilot_flag {
inline constexpr int kHeadingSelect = 0x01;
inline constexpr int kAltitude = 0x02;
inline constexpr int kNav = 0x04;
inline constexpr int kApproach = 0x18;
inline constexpr int kYawDamper = 0x20;
inline constexpr int kOnGround = 0x40;
inline constexpr int kFlightDirector = 0x80;
}  // namespace autopilot_flag

/// Bits of `simOut5`: the modes of the simulator's own autothrottle.
namespace autothrottle_flag {
inline constexpr int kArmed = 0x01;
inline constexpr int kSpeedHold = 0x02;
inline constexpr int kMachHold = 0x04;
inline constexpr int kThrust = 0x08;
}  // namespace autothrottle_flag

/// Bits of `mcpFlags`.
namespace mcp_flag {
inline constexpr int kVerticalSpeedBlank = 0x0001;
inline constexpr int kHectopascals = 0x0008;
inline constexpr int kMetres = 0x0010;
inline constexpr int kTogaClimb = 0x0400;
inline constexpr int kAltitudeApproaching = 0x0800;
inline constexpr int kFlagBit = 0x4000;  ///< Kept in `mcpFlagBit`.
}  // namespace mcp_flag

/// Bits of `panelValue1`.
namespace panel_light {
inline constexpr int kVerticalSpeed = 0x0004;  ///< The vertical speed window is open.
inline constexpr int kAutothrottle = 0x0800;
}  // namespace panel_light

/// Bits of `efisPanelWord`.
namespace efis_panel {
inline constexpr int kFlagB0 = 0x0001;
inline constexpr int kFlagB2 = 0x0004;
inline constexpr int kCaptainStd = 0x0008;
inline constexpr int kFirstOfficerStd = 0x4000;
}  // namespace efis_panel

/// `apVs` while no vertical speed is selected.
inline constexpr double kNoVerticalSpeed = -9999;
/// The `cduState` in which the CDU program supplies the approach deviations.
inline constexpr int kCduGivesDeviations = 4;

/// Selections, modes and guidance: the autopilot, its control panel and the CDU program.
struct SimAutopilotData {
    // Selections
    double hdgBugVar = 0;         ///< Selected heading, degrees.
    double hdgBugCopy = 0;        ///< The heading that the flight director steers to.
    double apHeading = 0;         ///< The heading of the simulator's own autopilot.
    double apAltitude = 15000;    ///< Selected altitude, ft.
    double apVs = 0;              ///< Selected vertical speed, ft/min, or `kNoVerticalSpeed`.
    double simOut6 = 250;         ///< Selected airspeed, kt.
    double simOut7 = 0;           ///< Selected Mach number.
    bool machSelected = false;    ///< The selected speed is the Mach number.
    bool altAlertActive = false;  ///< The aircraft has left the selected altitude.

    // The simulator's own autopilot
    int simOut3 = 0;      ///< Not 0 while the autopilot is engaged.
    int simOut4 = 0;      ///< See `autopilot_flag`.
    int simOut5 = 0;      ///< See `autothrottle_flag`.
    double gaValue2 = 0;  ///< Its flight director's pitch, degrees, nose up negative.
    double gaValue3 = 0;  ///< Its flight director's bank, degrees.

    // Modes
    SpeedMode fmaSpeedMode = SpeedMode::None;
    RollMode fmaRollMode = RollMode::None;
    PitchMode fmaPitchMode = PitchMode::None;
    AutopilotStatus fmaApMode = AutopilotStatus::None;
    ArmedSpeedMode fmaArmedSpeedMode = ArmedSpeedMode::None;
    ArmedRollMode fmaArmedRollMode = ArmedRollMode::None;
    ArmedPitchMode fmaArmedPitchMode = ArmedPitchMode::None;
    ArmedRollMode apModeNibble = ArmedRollMode::None;  ///< The armed roll mode as it was sent.
    bool lnavActive = false;
    bool vnavActive = false;
    bool appLocActive = false;
    bool glideslopeCaptured = false;
    bool cwsRollActive = false;   ///< Control wheel steering in roll.
    bool cwsPitchActive = false;  ///< Control wheel steering in pitch.
    bool togaActive = false;      ///< Take-off or go-around.
    bool togaClimbPhase = false;  ///< Past the acceleration height of a take-off or go-around.

    // Flight director
    bool fdOn = false;
    bool fdSwitchCapt = false;
    bool fdSwitchFo = false;
    bool fpvSwitchCapt = false;   ///< Flight path vector on the captain's side.
    bool fpvSwitchFo = false;     ///< Flight path vector on the first officer's side.
    double fdTargetVs = 0;        ///< Ft/min.
    double fdTargetAltitude = 0;  ///< Ft.
    double fdBarPitch = 0;        ///< Commanded pitch, degrees.
    double fdBarRoll = 0;         ///< Commanded bank less the present bank, degrees.
    double fdValue1 = 0;          ///< Smoothed pitch command, degrees.
    double fdValue2 = 0;          ///< Smoothed roll command: bar offset, or V-bar angle.
    double togaAccelHeight = 0;   ///< Where the take-off climb ends, ft above the ground.
    double togaPitchTarget = 0;   ///< Degrees.
    double cockpitAp1 = 0;        ///< The cockpit interface's own command; 0 when it gives none.
    double cockpitAp2 = 0;

    // The mode control panel program
    double mcpSpeed = 0;   ///< Its altitude window, hundreds of ft.
    double mcpValue2 = 0;  ///< Its vertical speed window, ft/min.
    double mcpValue3 = 0;  ///< Its speed window, kt.
    double mcpValue4 = 0;  ///< Its speed window, Mach x 100.
    double mcpValue5 = 0;  ///< Its heading window, degrees.
    int mcpFlags = 0;      ///< See `mcp_flag`.
    bool mcpFlagBit = false;
    int apModes1 = 0;              ///< Active modes: the status + 10 x a nibble for each column.
    int apModes2 = 0;              ///< Armed modes, a nibble for each column.
    int panelValue1 = 0;           ///< See `panel_light`.
    bool autothrottleBit = false;  ///< The autothrottle is on.
    int efisPanelWord = 0;         ///< See `efis_panel`.
    bool panelFlagB0 = false;      ///< Either flag keeps the glideslope live below 250 ft.
    bool panelFlagB2 = false;

    // Thrust reference
    int thrustRefMode = 0;      ///< The simulator's code, refined by the upper EICAS.
    int lastThrustRefMode = 0;  ///< What the upper EICAS last made of it.
    std::string thrustRefText;  ///< As the upper EICAS shows it.

    // Reference speeds, kt; 10 or less means not set
    double v1Speed = 0;
    double vrSpeed = 0;
    double v2Speed = 0;
    double vrefSpeed = 0;

    // The CDU program
    int cduPresent = 0;  ///< Not 0 while it runs.
    int cduState = 0;    ///< See `kCduGivesDeviations`.
    int cduMode1 = 0, cduMode2 = 0, cduMode3 = 0, cduMode4 = 0, cduMode5 = 0;
    int cduExtrasFlags = 0;                ///< 0x100 enables the ND's vertical path indicator.
    int cduPath = 0;                       ///< Its vertical path word.
    int cduTypeCounter = 0;                ///< Version of the type record that it has published.
    int cduValue3 = 0;                     ///< Last speed entry: high byte its code, low byte kt.
    std::array<int, 8> cduSpeedEntries{};  ///< Entered speeds by code, 1 to 7, kt.
    std::string speedSelMessage;           ///< Names the last entry beside the speed tape.
    Stamp speedSelMessageTime;

    // The customer layout's guidance telegram, sent in the CDU program's words
    bool telegramActive = false;  ///< One has arrived in this run.
    double telegramWpbrg = 0;     ///< Bearing to the waypoint, degrees.
    double telegramWpdis = 0;     ///< Distance to the waypoint, NM.
    double telegramMagtr = 0;     ///< Magnetic track, degrees.
    double telegramHorst = 0;     ///< Horizontal steering command, degrees.
    double fmsCourse = 0;         ///< Course pointer, degrees.
    double fmsDesiredTrack = 0;   ///< Degrees.
    double fmsCrossTrack = 0;     ///< NM.

    double selectedHeading() const { return hdgBugVar; }
    double selectedAltitude() const { return apAltitude; }
    double selectedAirspeed() const { return simOut6; }
    double selectedMach() const { return simOut7; }
    bool engaged() const { return simOut3 != 0; }
    bool cduRunning() const { return cduPresent != 0; }
    double mcpAltitude() const { return mcpSpeed * 100; }  ///< Ft.
};

}  // namespace zar
