#pragma once

#include <cmath>
#include <numbers>

// Angles are degrees everywhere in the program.

namespace zar {

constexpr double toRadians(double degrees) { return degrees * (std::numbers::pi / 180); }
constexpr double toDegrees(double radians) { return radians * (180 / std::numbers::pi); }

inline double MySin(double degrees) { return std::sin(toRadians(degrees)); }
inline double MyCos(double degrees) { return std::cos(toRadians(degrees)); }
inline double MyTan(double degrees) { return std::tan(toRadians(degrees)); }

/// The angle wrapped into 0 to below 360; 0 for one that is not finite.
inline double FixAngle(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    const double turn = std::fmod(degrees, 360);
    const double wrapped = turn < 0 ? turn + 360 : turn;
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

/// `a` - `b` the short way round: -180 to 180.
inline double AngleDiff(double a, double b) {
    const double difference = FixAngle(a) - FixAngle(b);
    if (difference > 180) return difference - 360;
    if (difference < -180) return difference + 360;
    return difference;
}

/// The compass direction of a vector: 0 is north (up), 90 east (right).
inline double compassAngle(double east, double north) {
    return FixAngle(toDegrees(std::atan2(east, north)));
}

}  // namespace zar
