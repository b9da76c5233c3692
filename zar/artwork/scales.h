#pragma once

// The scales on which the artwork and the pointers over it must agree.

namespace zar {

/// Degrees of arc to a degree of heading on the primary flight display.
inline constexpr double headingArcScale = 1.4;

/// The height of a vertical speed on its scale, drawing units: 95 at 6000 ft/min and beyond.
double VSIAlt(double feetPerMinute);

/// The compass angle of an airspeed of 80 kt or more on the round dials.
double airspeedDialAngle(double knots);

}  // namespace zar
