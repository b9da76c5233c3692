#include "zar/navdata/route_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zar/base/text.h"
#include "zar/navdata/map_projection.h"

namespace zar {

void RouteDrawing::label(RouteMark mark, std::string_view text, GeoPoint position) {
    if (isFinite(position)) items_.emplace_back(RouteLabel{mark, join("  ", text), position});
}

void RouteDrawing::segments(RouteStroke stroke, std::vector<GeoPoint> ends) {
    if (!std::ranges::all_of(ends, isFinite)) return;
    items_.emplace_back(RouteLine{stroke, std::move(ends), false});
}

void RouteDrawing::ring(RouteStroke stroke, GeoPoint centre, double radius) {
    if (isFinite(centre)) items_.emplace_back(RouteRing{stroke, centre, radius});
}

void RouteDrawing::beginLine(RouteStroke stroke) { items_.emplace_back(RouteLine{stroke}); }

void RouteDrawing::lineTo(GeoPoint point) {
    auto* line = items_.empty() ? nullptr : std::get_if<RouteLine>(&items_.back());
    if (line && isFinite(point)) line->points.push_back(point);
}

GeoPoint pointAlong(GeoPoint from, double course, double distance) {
    constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
    if (!isFinite(from) || !std::isfinite(course + distance)) return {kNowhere, kNowhere};
    return ProjectPoint(from, course, distance);
}

void glRunway(RouteDrawing& drawing, GeoPoint start, double length, double heading,
              int& runwayLineNM) {
    constexpr int kUsualCentreLine = 15;  // NM
    // Farther than any map shows; a huge setting would otherwise make millions of dashes.
    constexpr int kLongestCentreLine = 1000;
    constexpr double kWidth = 0.4;
    if (heading == 0) return;
    if (runwayLineNM < 1) runwayLineNM = kUsualCentreLine;

    std::vector<GeoPoint> ends;
    for (const double course : {heading + 180, heading}) {
        for (int mile = 1; mile <= std::min(runwayLineNM, kLongestCentreLine); mile += 2) {
            ends.push_back(pointAlong(start, course, length / 2 + mile));
            ends.push_back(pointAlong(start, course, length / 2 + mile + 1));
        }
    }

    const GeoPoint nearRight = pointAlong(start, heading + 90, kWidth / 2);
    const GeoPoint farRight = pointAlong(nearRight, heading, length);
    const GeoPoint farLeft = pointAlong(farRight, heading - 90, kWidth);
    const GeoPoint nearLeft = pointAlong(farLeft, heading - 180, length);
    ends.insert(ends.end(), {nearRight, farRight, farLeft, nearLeft});
    drawing.segments(RouteStroke::Runway, std::move(ends));
}

}  // namespace zar
