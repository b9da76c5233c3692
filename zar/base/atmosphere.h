#pragma once

namespace zar {

/// For altimeter settings. Not the physical 33.8639: with this factor 29.92 is a whole 1013.
inline constexpr double kHectopascalsPerInch = 33.8569518716577;

/// The true airspeed in the standard atmosphere, kt, for an indicated airspeed in knots at a
/// pressure altitude in feet; 0 where the model has no answer.
double CalcMachTAS(double ias, double altitude);

}  // namespace zar
