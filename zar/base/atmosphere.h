#pragma once

namespace zar {

/// The true airspeed in the standard atmosphere, kt, for an indicated airspeed in knots at a
/// pressure altitude in feet; 0 where the model has no answer.
double CalcMachTAS(double ias, double altitude);

}  // namespace zar
