#pragma once

// The dials of the classic airspeed indicators: slow near zero, wide in the normal range and
// compressed above 250 kt. Angles are degrees from the zero mark.
namespace zar {

struct Settings;

/// The dial starts at `minIAS`, which it limits to 60 kt.
double calc737spd(double knots, Settings& settings);

/// The dial starts at 30 kt.
double calc767spd(double knots);

}  // namespace zar
