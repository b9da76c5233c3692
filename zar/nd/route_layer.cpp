#include "zar/nd/route_layer.h"

#include <optional>
#include <vector>

#include "zar/draw/map_symbols.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/navaid_layer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

enum class RouteColour { Magenta, White, Blue, Cyan, Green, FixGreen };

struct LabelStyle {
    RouteColour colour;
    MapSymbol symbol;
    double size = 10;
};

struct StrokeStyle {
    RouteColour colour;
    std::optional<double> width;  ///< none: the width in force
    bool dashed = false;
    bool keepsWidth = false;  ///< else width 1 after it
};

LabelStyle styleOf(RouteMark mark, bool is737) {
    using enum RouteColour;
    switch (mark) {
        case RouteMark::ActiveWaypoint: return {Magenta, MapSymbol::Waypoint};
        case RouteMark::ActiveTime: return {Magenta, MapSymbol::LineBelow};
        case RouteMark::ActiveAltitude: return {Magenta, MapSymbol::SecondLineBelow};
        case RouteMark::Waypoint: return {White, MapSymbol::Waypoint};
        case RouteMark::Time: return {White, MapSymbol::LineBelow};
        case RouteMark::Altitude: return {White, MapSymbol::SecondLineBelow};
        case RouteMark::RunwayNumber: return {White, MapSymbol::None, 9};
        case RouteMark::Airport: return {Blue, MapSymbol::Airport};
        case RouteMark::ProfileTop: return {is737 ? Green : Cyan, MapSymbol::SmallCircle};
        case RouteMark::PlainProfileTop: return {Green, MapSymbol::Airport, 8};
        case RouteMark::ApproachPoint: return {Cyan, MapSymbol::SmallCircle, 8};
        case RouteMark::Fix: break;
    }
    return {FixGreen, MapSymbol::FixCircle};
}

StrokeStyle styleOf(RouteStroke stroke) {
    using enum RouteColour;
    switch (stroke) {
        case RouteStroke::Path: return {Magenta, 4};
        case RouteStroke::DashedPath: return {Magenta, 4, true};
        case RouteStroke::PlainRoute: return {Magenta, 2};
        case RouteStroke::ThinRoute: return {Magenta, 1};
        case RouteStroke::Modified: return {White, 2, true};
        case RouteStroke::InactiveRoute: return {Blue, 2, true};
        case RouteStroke::Runway: return {White, 1};
        // A fix's ring and radial leave their width to what follows; the second fix's take the
        // width in force.
        case RouteStroke::FirstFix: return {FixGreen, 3, false, true};
        case RouteStroke::SecondFix: break;
    }
    return {FixGreen, std::nullopt, false, true};
}

void select(Painter& paint, RouteColour colour) {
    switch (colour) {
        case RouteColour::Magenta: return paint.glMagenta();
        case RouteColour::White: return paint.glWhite();
        case RouteColour::Blue: return paint.glBlue();
        case RouteColour::Cyan: return paint.myglColor5f(kMapCyan);
        case RouteColour::Green: return paint.glGreen();
        case RouteColour::FixGreen: return paint.myglColor5f({0, 1, 0});
    }
}

void drawStroke(Painter& paint, RouteStroke stroke, Shape shape, Points points) {
    if (points.size() < 2) return;
    const StrokeStyle style = styleOf(stroke);
    select(paint, style.colour);
    // A runway's edges lie so close together that they must not grow with the zoom.
    if (stroke == RouteStroke::Runway) {
        paint.rawLineWidth(*style.width);
    } else if (style.width) {
        paint.Mygllinewidth(*style.width);
    }

    std::optional<Scope> dashes;
    if (style.dashed) dashes.emplace(paint.dashed());
    paint.draw(shape, points);
    if (!style.keepsWidth) paint.Mygllinewidth(1);
}

void draw(Scene& scene, const RouteLabel& label, const MapProjection& projection) {
    const LabelStyle style = styleOf(label.mark, scene.cockpit.aircraft.is737);
    select(scene.paint, style.colour);
    if (label.mark == RouteMark::ProfileTop) scene.paint.Mygllinewidth(2);
    glMapText(scene, label.text, mapPoint(projection, label.position), style.symbol, style.size);
}

void draw(Scene& scene, const RouteLine& line, const MapProjection& projection) {
    std::vector<Point> points;
    points.reserve(line.points.size());
    for (const GeoPoint position : line.points) points.push_back(mapPoint(projection, position));
    drawStroke(scene.paint, line.stroke, line.joined ? Shape::Strip : Shape::Lines, points);
}

void draw(Scene& scene, const RouteRing& ring, const MapProjection& projection) {
    constexpr int kDashDegrees = 10;
    const Point centre = mapPoint(projection, ring.centre);
    std::vector<Point> ends;
    for (int angle = 0; angle < 360; angle += kDashDegrees) {
        ends.push_back(centre + compassPoint(ring.radius * projection.unitsPerMile(), angle));
    }
    drawStroke(scene.paint, ring.stroke, Shape::Lines, ends);
}

List routeList(const Cockpit& cockpit) {
    return sideList(List::Route, cockpit.display.captainSide);
}

}  // namespace

void compileRoute(Scene& scene, const RouteDrawing& drawing, const MapProjection& projection) {
    scene.paint.compile(routeList(scene.cockpit), [&] {
        for (const RouteDrawing::Item& item : drawing.items()) {
            std::visit([&](const auto& part) { draw(scene, part, projection); }, item);
        }
    });
}

void drawRoute(Scene& scene) {
    // The list keeps the colours it was compiled in, so blanked displays leave it out.
    if (scene.cockpit.display.displaysBlanked) return;
    scene.paint.call(routeList(scene.cockpit));
}

}  // namespace zar
