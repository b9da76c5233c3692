#pragma once

#include <vector>

#include "zar/base/geodesy.h"

namespace zar {

/// A route shows no more than this, so that a hostile plan cannot stall the display.
inline constexpr int kMostHolds = 32;

struct Hold {
    GeoPoint fix;
    double inboundCourse = 0;  ///< Degrees.
    double variation = 0;      ///< By which that exceeds the true course.
    bool leftTurns = false;
    double tas = 0;              ///< Kt.
    double outboundSeconds = 0;  ///< Flown straight.
};

/// The racetrack as flown at 25 degrees of bank, a point a second, from the fix to the end of the
/// turn inbound. Empty for one that cannot be flown or never closes.
std::vector<GeoPoint> flyHold(const Hold& hold);

/// How long a distance in NM takes at `tas` knots.
inline double secondsToFly(double distance, double tas) { return distance / (tas / 3600); }

}  // namespace zar
