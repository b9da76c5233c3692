#pragma once

#include "zar/base/angles.h"
#include "zar/base/rounding.h"

// Filters that move a shown value one step a call. None keeps a NaN: a target that is not finite
// is ignored, and a value that is not finite starts again at its target.

namespace zar {

/// `current` moved 1/`n` of the way to `target`.
inline double eased(double current, double target, double n) {
    if (!std::isfinite(target)) return finiteOr(current);
    return finiteOr(current + (target - current) / n, target);
}

/// The same for a direction, the short way round: 0 to below 360.
inline double easedDirection(double current, double target, double n) {
    if (!std::isfinite(target)) return FixAngle(current);
    return FixAngle(current + AngleDiff(target, current) / n);
}

/// `current` moved towards `target`: fast from afar, at three units a second within 60, and
/// softly for the last 4. A frame time of 0 means that it is not known.
inline double RateLimit(double current, double target, int frameMilliseconds) {
    constexpr double kUnitsPerSecond = 3;
    const double distance = std::abs(target - current);
    if (frameMilliseconds == 0 || distance <= 4) return eased(current, target, 10);
    if (distance <= 60) {
        return current + sign(target - current) * (frameMilliseconds / 1000.0) * kUnitsPerSecond;
    }
    return eased(current, target, 5);
}

}  // namespace zar
