#include "zar/navdata/holding_pattern.h"

#include <cmath>

#include "zar/base/angles.h"
#include "zar/navdata/map_projection.h"

namespace zar {
namespace {

constexpr std::size_t kMostSteps = 10000;

/// Degrees a second at 25 degrees of bank.
double turnRate(double tas) { return 1091 * MyTan(25) / tas; }

}  // namespace

std::vector<GeoPoint> flyHold(const Hold& hold) {
    if (!isFinite(hold.fix) || !std::isfinite(hold.tas) || hold.tas <= 0) return {};
    const double course = std::nearbyint(hold.inboundCourse);
    const double side = hold.leftTurns ? -1 : 1;

    std::vector<GeoPoint> track;
    double heading = FixAngle(hold.inboundCourse);
    const auto flyOneSecond = [&] {
        const GeoPoint from = track.empty() ? hold.fix : track.back();
        track.push_back(ProjectPoint(from, FixAngle(heading - hold.variation), hold.tas / 3600));
        return track.size() < kMostSteps;
    };
    /// How far the heading has come round from the course: positive in the first half circle.
    const auto turnOneSecond = [&] {
        heading = FixAngle(heading + side * turnRate(hold.tas));
        return side * AngleDiff(heading, course);
    };

    while (flyOneSecond() && turnOneSecond() >= 0) {
    }
    heading = course + 180;
    for (int second = 1; second <= hold.outboundSeconds && flyOneSecond(); ++second) {
    }
    while (flyOneSecond() && turnOneSecond() <= 0) {
    }

    if (track.size() >= kMostSteps) track.clear();
    return track;
}

}  // namespace zar
