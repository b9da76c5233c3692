#include "zar/base/geodesy.h"

#include "zar/base/angles.h"
#include "zar/base/rounding.h"

namespace zar {
namespace {

constexpr double kMilesPerDegree = 60;

/// The Mercator chart has no place for the poles themselves.
constexpr double kHighestLatitude = 89.999;

/// Height of a latitude on the Mercator chart, in degrees of longitude.
double mercatorOrdinate(double lat) {
    return toDegrees(std::log(MyTan(45 + limited(lat, kHighestLatitude) / 2)));
}

}  // namespace

double GreatCircle(GeoPoint from, GeoPoint to) {
    if (from == to) return 0;
    const double cosine = MySin(from.lat) * MySin(to.lat) +
                          MyCos(from.lat) * MyCos(to.lat) * MyCos(to.lon - from.lon);
    return kMilesPerDegree * toDegrees(std::acos(limited(cosine, 1)));
}

double RhumbCourse(GeoPoint from, GeoPoint to) {
    return compassAngle(AngleDiff(to.lon, from.lon),
                        mercatorOrdinate(to.lat) - mercatorOrdinate(from.lat));
}

GeoPoint ProjectPoint(GeoPoint from, double course, double distance) {
    constexpr double kNegligibleLatitude = 1e-6;
    const double arc = finiteOr(distance) / kMilesPerDegree;
    const double heading = finiteOr(course);
    const double startLat = limited(from.lat, kHighestLatitude);
    const double northward = arc * MyCos(FixAngle(heading));
    const double lat = limited(startLat + northward, kHighestLatitude);

    // Due east or west the Mercator rule is infinity times nothing.
    const double eastward =
        std::abs(northward) < kNegligibleLatitude
            ? arc * MySin(heading) / MyCos(startLat)
            : MyTan(heading) * (mercatorOrdinate(lat) - mercatorOrdinate(startLat));
    const double lon = from.lon + eastward;
    return {lat, within(lon, -180, 180) ? lon : AngleDiff(lon, 0)};
}

}  // namespace zar
