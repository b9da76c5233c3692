#pragma once

namespace zar {

inline constexpr double kUnitsPerKnot = 2;

/// Height of `knots` on the airspeed tape, above the pointer.
constexpr double tapeHeight(double knots, double ias) { return kUnitsPerKnot * (knots - ias); }

}  // namespace zar
