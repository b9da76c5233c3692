#pragma once

#include <array>
#include <cstdint>

/// What the readers of `SimLink` return. Words and bit sets are integers, measured values reals.
/// Arrays of engines, systems or receivers count from 0.
namespace zar::reading {

// Flight

enum class PollStatus { Done = 0, Failed = 1, Closed = 44 };

/// The outcome of a poll. The values are 0 unless `status` is `Done`.
struct Flight {
    PollStatus status = PollStatus::Closed;
    double latitude = 0;    ///< Degrees, north positive.
    double longitude = 0;   ///< Degrees, east positive.
    double altitude = 0;    ///< On the captain's altimeter, ft.
    double magHeading = 0;  ///< Degrees, not wrapped.
    double pitch = 0;       ///< Degrees, nose up positive.
    double bank = 0;        ///< Degrees, right positive.
    double ias = 0;         ///< Knots.
    double tas = 0;         ///< Knots.
    double vs = 0;          ///< ft/min.
    double radioAlt = 0;    ///< ft.
    double mach = 0;
    double throttle1 = 0;  ///< Percent; reverse arrives as 375 to 400.
    double magVar = 0;     ///< Degrees; magnetic = true + `magVar`.
};

struct Progress {
    int simState = 0;        ///< 0 flying; 1 slew, 2 pause, 8 freeze.
    double groundSpeed = 0;  ///< Knots.
    int replayState = 0;
};

struct Extras {
    double trueAltitude = 0;  ///< ft, in steps of one metre.
    int simRate = 0;          ///< 256 is normal.
    int stateWord = 0;
    int frameRateWord = 0;
};

struct SlipAndSwitches {
    int slipByte = 0;  ///< A signed byte as it is stored: 0 to 255.
    int switches = 0;  ///< 65536 is the avionics switch.
};

struct Angles {
    double angleOfAttack = 0;  ///< Radians.
    int loadFactor = 0;        ///< 625 is 1 g.
};

struct Wind {
    int directionWord = 0;  ///< True; 65536 is a full turn.
    double speed = 0;       ///< Knots.
};

struct CopilotAltimeter {
    double altitude = 0;  ///< ft; some 30,000 too low while `baroInHg` is 0.
    double baroInHg = 0;
    int minimumsWord = 0;
};

/// Altimeter settings in hundredths of an inch of mercury; 0 for none.
struct PreselectedBaro {
    int captain = 0;
    int firstOfficer = 0;
};

// Engines, fuel and hydraulics

struct Engine {
    double n1 = 0;        ///< Percent.
    double n2 = 0;        ///< Percent.
    double fuelFlow = 0;  ///< lb/h.
    double egt = 0;       ///< Degrees Celsius.
};

struct Tank {
    double quantity = 0;  ///< lb.
    double level = 0;     ///< Percent.
};

struct Engines {
    std::array<Engine, 2> engines;
    Tank leftMain;
    Tank rightMain;
    double totalAirTemp = 0;  ///< Degrees Celsius.
};

struct EngineFlags {
    int bits = 0;  ///< Four bits each, from bit 0: in reverse, anti-ice on, shut down.
    int engine3Mixture = 0;
    bool speedbrakeArmed = false;
};

/// Bit 0 of each word is engine 1.
struct StarterFlags {
    int fuelOn = 0;
    int starterOn = 0;
    int burning = 0;
};

/// Each quantity is the sum of two tanks; the level is that of the first.
struct FurtherTanks {
    Tank leftOuter;
    Tank rightOuter;
    Tank centre;
};

/// The tanks of a four-engined aircraft, lb.
struct SingleTanks {
    double main1 = 0;
    double reserve2 = 0;
    double main4 = 0;
    double reserve3 = 0;
    double centre = 0;
    double stabiliser = 0;
};

struct TankCapacities {
    double poundsPerGallon = 0;
    int leftMain = 0;   ///< Gallons.
    int rightMain = 0;  ///< Gallons.
    int centre = 0;     ///< Gallons.
};

struct Oil {
    double temperature = 0;  ///< 16384 is 140 degrees Celsius.
    double pressure = 0;     ///< 16384 is 55 psi.
};

struct OilsExtra {
    std::array<double, 4> vibration{};
    std::array<double, 4> quantity{};  ///< 16384 is full.
};

struct Overrides {
    int active = 0;  ///< Non-zero when the overrides apply.
    int vibration1 = 0;
    int vibration2 = 0;
};

struct Hydraulics {
    std::array<double, 4> pressure{};  ///< 3.674 is 1 psi.
    std::array<double, 4> quantity{};  ///< 16384 is full.
};

// Controls; 16383 is full travel

struct Controls {
    int flaps = 0;
    int spoilers = 0;  ///< 4800 is armed.
    int elevator = 0;
    int aileron = 0;
    int rudder = 0;
    int trim = 0;  ///< Signed.
    int gear = 0;
    int parkingBrake = 0;
    int pitotHeat = 0;
    int panelSwitches2 = 0;  ///< The word at 0x5424.
    int autobrake = 0;
    int panelSwitches1 = 0;  ///< The word at 0x5420.
};

struct ControlInputs {
    int flapLever = 0;
    int spoilerLever = 0;
    int elevator = 0;
    int aileron = 0;
    int rudder = 0;
    int trim = 0;  ///< Unsigned.
    int gearLever = 0;
    int brakeLeft = 0;
    int brakeRight = 0;
    int steering = 0;  ///< The word at 0x0C08.
    int parkingBrake = 0;
    int panelSwitches1 = 0;  ///< The word at 0x5420.
};

// Radios

struct Receiver {
    int flags = 0;          ///< 128 with a signal, plus 1 for a localiser.
    int frequency = 0;      ///< Four BCD digits; 0x1030 is 110.30 MHz.
    int toFrom = 0;         ///< 0 off, 1 to, 2 from.
    int course = 0;         ///< Degrees.
    std::uint32_t dme = 0;  ///< Four characters, the first in the lowest byte.
    double radial = 0;      ///< Degrees.
};

struct Needles {
    int deviation = 0;       ///< Low byte localiser, high byte glideslope, both signed.
    int glideslopeFlag = 0;  ///< 0 without a glideslope.
};

struct Navs {
    Receiver nav1;
    Needles nav1Needles;
    Receiver nav2;
    int adfFrequency = 0;   ///< BCD, tenths of a kHz.
    double adfBearing = 0;  ///< Relative, degrees.
    int markerBeacon = 0;   ///< 0 for none.
    double baroInHg = 0;
};

/// Eight bytes of text as the simulator holds them; `identText` makes a string of them.
using Ident = std::array<char, 8>;

struct NavIdents {
    Ident nav1{};
    Ident nav2{};
    Ident adf1{};
};

/// All in BCD.
struct ComAndTransponder {
    int com1 = 0;
    int transponder = 0;
    int com2 = 0;
    int adf2 = 0;
};

struct IlsStation {
    double latitude = 0;
    double longitude = 0;
    double elevation = 0;   ///< ft.
    double course = 0;      ///< True degrees, 180 to 540.
    double glideSlope = 0;  ///< Degrees; 360 without one.
};

// Autopilot

struct Autopilot {
    int master = 0;  ///< Non-zero while engaged.
    /// 1 heading, 2 altitude, 4 NAV1, 8 glideslope, 16 approach, 32 yaw damper, 64 on the ground,
    /// 128 flight director.
    int modes = 0;
    double heading = 0;   ///< Degrees.
    double altitude = 0;  ///< ft, truncated: 10000 arrives as 9999.
    double vs = 0;        ///< ft/min.
    int speedModes = 0;   ///< 1 autothrottle armed, 2 airspeed hold, 4 Mach hold, 8 go-around.
    double airspeed = 0;  ///< Knots.
    double machWord = 0;  ///< 65536 is Mach 1.
};

/// The simulator's own commands, degrees.
struct FlightDirector {
    double pitch = 0;  ///< Nose up negative.
    double bank = 0;
};

/// Commands of the mode control panel program or, above 90000, path deviations.
struct Guidance {
    double vertical = 0;
    double lateral = 0;
};

struct McpSelections {
    int altitudeHundreds = 0;
    int vsWord = 0;    ///< ft/min as an unsigned 16-bit word.
    int airspeed = 0;  ///< Knots.
    int machHundredths = 0;
    int heading = 0;  ///< Degrees.
};

struct ApModes {
    int active = 0;
    int armed = 0;
};

struct Thrust {
    int n1ReferenceTenths = 0;
    int referenceMode = 0;
};

// The other programs of the cockpit

struct Panel {
    int lights = 0;        ///< 0x04F0.
    int mcpCommand = 0;    ///< 0x04F2.
    int command = 0;       ///< 0x04F4.
    int efisSwitches = 0;  ///< 0x04F6.
    int rangeIndex = 0;    ///< 0x04F8.
    int minimumsWord = 0;  ///< 0x04FA, the captain's.
    int statusWord = 0;    ///< 0x04FE.
};

struct Check {
    int powerBits = 0;
    int engineCount = 0;
};

struct CduModes {
    std::array<int, 5> modes{};
    int present = 0;  ///< Non-zero while the CDU program runs.
};

struct CduData {
    int typeCounter = 0;   ///< In the low byte.
    int notification = 0;  ///< In the low byte.
};

struct CduExtras {
    int flags = 0;      ///< 0x0516.
    int planFlags = 0;  ///< 0x052C.
};

/// The waypoints in the centre of the two plan views.
struct PlanCentres {
    Ident captain{};
    Ident firstOfficer{};
};

struct Systems {
    int present = 0;  ///< Non-zero while the systems program runs.
    int messageFileVersion = 0;
};

struct Versions {
    int display = 0;  ///< This program's build number, as last published.
    int mcp = 0;      ///< Non-zero while the mode control panel program runs.
};

struct RemoteKeys {
    int key = 0;
    int exitCode = 0;
};

struct StandAlone {
    int mode = 0;
    int command = 0;
    int adf2Frequency = 0;  ///< Tenths of a kHz; 0 for none.
};

struct Simulator {
    int versionThousandths = 0;
    int flags = 0;
};

/// The page that the last poll brought.
struct Page {
    int fetched = 0;  ///< Its interface offset; 0 when that poll brought none.
    std::array<std::uint8_t, 256> bytes{};
};

/// Ends at its first NUL, if it has one.
using FolderPath = std::array<char, 128>;

// Traffic

struct Traffic {
    int id = 0;  ///< 0 for an empty slot.
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;  ///< ft.
    int headingWord = 0;  ///< 65536 is a full turn.
    int groundSpeed = 0;  ///< Knots.
    int vs = 0;           ///< ft/min.
};

struct ExtensionTraffic {
    double latitudeE5 = 0;   ///< Degrees times 100000.
    double longitudeE5 = 0;  ///< Degrees times 100000.
    double altitude = 0;     ///< ft.
};

}  // namespace zar::reading
