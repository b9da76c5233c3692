#pragma once

#include <cstdint>

#include "simtap/access.h"

/// Conversions that several exports share. Callers see the last digits, so the factors that have
/// always been single precision stay so.
namespace simtap {

inline constexpr double kFeetPerMetre = 3.281F;
inline constexpr double kMetresPerMile = 1851.8744855851949;
inline constexpr double kLatitudeUnitsPerQuadrant = 10001750;
inline constexpr double kFullTurn = 0x1p32;
inline constexpr double kPercentPerLeverUnit = 100.0 / 16383;

/// No altitude from here up is believed, ft.
inline constexpr double kAltitudeCeiling = 100000;

/// A pressure word holds sixteenths of a hectopascal.
inline double inchesOfMercury(std::uint16_t pressureWord) {
    constexpr double kPerHectopascal = 0.000986972008831799;
    return pressureWord * 0.0625 * kPerHectopascal * 29.92;
}

inline double celsius(std::uint16_t temperatureWord) {
    const double degrees = temperatureWord / 256.0;
    return degrees > 128 ? degrees - 256 : degrees;
}

inline double trueAltitudeFeet() { return (s32(0x0574) + u32(0x0570) / 0x1p32) * kFeetPerMetre; }

/// The true altitude, of which an unbelievable one loses its fraction of a metre.
inline double checkedAltitudeFeet() {
    const double feet = trueAltitudeFeet();
    return feet < kAltitudeCeiling ? feet : s32(0x0574) * kFeetPerMetre;
}

/// By how many feet an altimeter set to `settingWord` reads too low; 0 without a sea-level
/// pressure.
inline double altimeterError(std::uint16_t settingWord) {
    constexpr double kFeetPerPressureUnit = 1.845F;
    const int seaLevelWord = u16(0x0EC6);
    return seaLevelWord == 0 ? 0 : kFeetPerPressureUnit * (seaLevelWord - settingWord);
}

}  // namespace simtap
