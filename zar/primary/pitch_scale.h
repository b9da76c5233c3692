#pragma once

namespace zar {

/// The scale of everything that shows a pitch on an attitude indicator.
inline constexpr double kUnitsPerDegree = 4.8;

/// Height of the attitude `degrees` above the aircraft symbol.
constexpr double pitchHeight(double degrees, double pitch) {
    return kUnitsPerDegree * (degrees - pitch);
}

}  // namespace zar
