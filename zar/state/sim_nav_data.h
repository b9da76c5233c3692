#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zar/base/rounding.h"
#include "zar/state/bits.h"

namespace zar {

/// Bits of `nav1Flags` and `nav2Flags`; 0 is no signal.
namespace nav_flag {
inline constexpr int kLocaliser = 0x03;
inline constexpr int kStation = 0x80;  ///< Alone, it is a VOR.
inline constexpr int kIls = kStation | kLocaliser;
}  // namespace nav_flag

enum class ToFrom { Off = 0, To = 1, From = 2 };
/// Whether a receiver says TO or FROM; of what the simulator sends only the two low bits count.
constexpr bool hasToFrom(ToFrom value) { return (static_cast<int>(value) & 3) != 0; }
enum class MarkerBeacon { None = 0, Inner = 1, Middle = 2, Outer = 3 };

/// The two angles at which the simulator parks an ADF needle that has no signal, degrees.
inline constexpr double kAdfNoSignal = 141.64465;
inline constexpr double kAdfParked = 90.0021;

/// Whether a needle stands off both parked angles, known by their first four decimal places: the
/// link's bearing units lie half a hundredth apart, so only the parked unit itself matches.
constexpr bool adfHasSignal(double needle) {
    const auto fourPlaces = [](double angle) { return truncateToInt(angle * 10000); };
    return fourPlaces(needle) != fourPlaces(kAdfNoSignal) &&
           fourPlaces(needle) != fourPlaces(kAdfParked);
}

/// A view of one VOR/ILS receiver; the fields are those of `SimNavData`.
struct NavReceiver {
    int flags;
    int frequency;
    ToFrom toFrom;
    int course;
    double radial;
    int needleWord;
    bool hasGlideslope;
    std::uint32_t dme;
    std::string_view ident;

    bool hasSignal() const { return flags != 0; }
    bool isVor() const { return flags == nav_flag::kStation; }
    bool isLocaliser() const { return hasAny(flags, nav_flag::kLocaliser); }
    int lateralNeedle() const { return signedLowByte(needleWord); }    ///< -128 to 127.
    int verticalNeedle() const { return signedHighByte(needleWord); }  ///< -128 to 127.
};

/// Radios and altimeter settings.
struct SimNavData {
    // NAV1
    int nav1Flags = 0;  ///< See `nav_flag`.
    int nav1Freq = 0;   ///< BCD without the leading 1: 0x1090 is 110.90 MHz.
    ToFrom nav1ToFrom = ToFrom::Off;
    int nav1Course = 0;             ///< Selected course, degrees.
    double nav1RadialSmoothed = 0;  ///< Degrees.
    int nav1Deviation = 0;          ///< Needle word: low byte localiser, high byte glideslope.
    int nav1GsDeviation = 0;        ///< A flag, not a deviation: 0 means no glideslope.
    std::uint32_t dme1Dist = 0;     ///< Four characters, the first in the lowest byte.
    std::string nav1NavaidId;

    // NAV2, in the same units
    int nav2Flags = 0;
    int nav2Freq = 0;
    ToFrom nav2ToFrom = ToFrom::Off;
    int nav2Course = 0;
    double nav2BearingCalc = 0;  ///< Smoothed radial.
    int nav1Ident = 0;           ///< NAV2's needle word.
    int nav1LocFlags = 0;        ///< NAV2's glideslope flag.
    std::uint32_t dme2Dist = 0;
    std::string nav2NavaidId;

    // ADF
    int adfFreq = 0;       ///< BCD with the tenths digit: 0x3455 is 345.5 kHz.
    double adfNeedle = 0;  ///< Relative bearing, degrees; see `adfHasSignal`.
    std::string adf1NavaidId;
    int adf2Freq = 0;          ///< BCD, as the simulator has it.
    int standAloneValue4 = 0;  ///< Second ADF frequency, tenths of a kHz; 0 none.
    double ilsVar = 0;         ///< Relative bearing of the second ADF needle, degrees.
    std::string adf2NavaidId;

    // The tuned stations
    double ilsLat = 0, ilsLon = 0;                  ///< On NAV1, degrees.
    double ils2Lat = 0, ils2Lon = 0;                ///< On NAV2, degrees.
    double adf2StationLat = 0, adf2StationLon = 0;  ///< On the second ADF, degrees.
    int nav1StationIndex = 0;                       ///< In the navaid database; 0 none.
    int nav2StationIndex = 0;
    int adf1StationIndex = 0;

    // Approach
    MarkerBeacon markerBeacon = MarkerBeacon::None;
    bool deviationExcess = false;  ///< A scale drew a needle beyond 18 units in this frame.
    bool ndFlag = false;           ///< Descending well below the glideslope.
    bool zarStateA = false;        ///< The glideslope receiver has failed.
    bool zarStateB = false;        ///< The localiser receiver has failed.

    int com1Freq = 0;  ///< BCD without the leading 1.
    int xpdrCode = 0;  ///< BCD; decimal while the link's `xpValue1` is set.

    double baroInHg = 0;         ///< The simulator's altimeter setting.
    double copilotBaroInHg = 0;  ///< The first officer's; 0 none.

    NavReceiver nav1() const {
        return {nav1Flags,          nav1Freq,      nav1ToFrom,           nav1Course,
                nav1RadialSmoothed, nav1Deviation, nav1GsDeviation != 0, dme1Dist,
                nav1NavaidId};
    }
    NavReceiver nav2() const {
        return {nav2Flags, nav2Freq,          nav2ToFrom, nav2Course,  nav2BearingCalc,
                nav1Ident, nav1LocFlags != 0, dme2Dist,   nav2NavaidId};
    }
    double adf2Needle() const { return ilsVar; }
    bool glideslopeFailed() const { return zarStateA; }
    bool localiserFailed() const { return zarStateB; }
};

}  // namespace zar
