#pragma once

// The earth is a sphere on which a minute of arc is a nautical mile.

namespace zar {

/// Degrees; north and east are positive.
struct GeoPoint {
    double lat = 0;
    double lon = 0;

    bool operator==(const GeoPoint&) const = default;
};

/// The shortest distance, NM.
double GreatCircle(GeoPoint from, GeoPoint to);

/// The constant true course that leads from one point to the other, the short way round: 0 to
/// below 360, and 0 for equal points.
double RhumbCourse(GeoPoint from, GeoPoint to);

/// Where `distance` NM on a constant true `course` end. The line stops just short of a pole.
GeoPoint ProjectPoint(GeoPoint from, double course, double distance);

}  // namespace zar
