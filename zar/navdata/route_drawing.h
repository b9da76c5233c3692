#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zar/base/geodesy.h"

// What a route shows, by position on the earth. How each thing looks is the display's business.

namespace zar {

enum class RouteMark {
    ActiveWaypoint,
    ActiveTime,
    ActiveAltitude,
    Waypoint,
    Time,
    Altitude,
    RunwayNumber,
    Airport,
    ProfileTop,       ///< Of climb or descent.
    PlainProfileTop,  ///< The same in a route that is only a list of points.
    ApproachPoint,    ///< Deceleration point or final approach fix.
    Fix,
};

enum class RouteStroke {
    Path,
    DashedPath,
    PlainRoute,  ///< From waypoint to waypoint.
    ThinRoute,
    Modified,
    InactiveRoute,
    Runway,
    FirstFix,
    SecondFix,
};

struct RouteLabel {
    RouteMark mark;
    std::string text;
    GeoPoint position;
};

struct RouteLine {
    RouteStroke stroke;
    std::vector<GeoPoint> points;
    bool joined = true;  ///< Else separate segments, two points each.
};

struct RouteRing {
    RouteStroke stroke;
    GeoPoint centre;
    double radius;  ///< NM.
};

/// Later items cover earlier ones. Whatever has no finite position is left out.
class RouteDrawing {
public:
    using Item = std::variant<RouteLabel, RouteLine, RouteRing>;

    const std::vector<Item>& items() const { return items_; }

    /// Two blanks are put in front of `text`, which set it beside its symbol.
    void label(RouteMark mark, std::string_view text, GeoPoint position);
    void segments(RouteStroke stroke, std::vector<GeoPoint> ends);
    void ring(RouteStroke stroke, GeoPoint centre, double radius);

    /// Starts a line, which `lineTo` draws on until any other item is added.
    void beginLine(RouteStroke stroke);
    void lineTo(GeoPoint point);

private:
    std::vector<Item> items_;
};

/// `ProjectPoint`, except that what is not finite stays so.
GeoPoint pointAlong(GeoPoint from, double course, double distance);

/// Adds a runway's edges and its dashed centre line, which reaches `runwayLineNM` each way. A
/// heading of 0 means that there is none. Repairs a setting below 1.
void glRunway(RouteDrawing& drawing, GeoPoint start, double length, double heading,
              int& runwayLineNM);

}  // namespace zar
