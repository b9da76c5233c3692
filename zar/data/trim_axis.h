#pragma once

namespace zar {

struct AircraftType;

/// The simulator's trim word, -16384 to 16383, in the units of the type's trim scale.
double CalibrateAxis(const AircraftType& type, double raw);

enum class TrimBand { Inside, Outside, NotGiven };

/// Where a trim word lies against the type's green take-off band, limits included.
TrimBand trimBand(const AircraftType& type, double raw);

/// The scale's value at zero trim; 0 for none. Use it in place of `trimScaleCtr`: a scale that
/// ends at 17 has its centre at 5 even when the type file does not say so.
double trimScaleCentre(const AircraftType& type);

}  // namespace zar
