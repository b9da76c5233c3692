#include "zar/nd/plan_mode.h"

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/clip_areas.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/orientation.h"

namespace zar {
namespace {

// clang-format off
constexpr std::array<Point, 17> kHalfAircraft{{
    {0, 31.5}, {0.5, 31.3}, {1, 30.9}, {2, 29.5}, {2.5, 28.2}, {3, 26}, {3, 11}, {25, 0}, {25, -2},
    {7, 3}, {3, 3}, {3, -9}, {2.5, -12}, {10, -17}, {10, -19}, {1, -16}, {0, -18},
}};
// clang-format on

void glFlyPlane(Painter& paint, Point at, double heading, double scale) {
    const auto placed = paint.translated(at).rotated(-heading).scaled(scale).translated({0, -8});
    for (const int side : kBothSides) {
        const auto mirrored = paint.scaled(side, 1);
        paint.strip(kHalfAircraft);
    }
}

std::string_view centreIdent(const Cockpit& cockpit) {
    const MapState& map = cockpit.map;
    return trimmedRight(cockpit.display.captainSide ? map.simPathPart1 : map.simPathPart2);
}

/// Steps to the waypoint that the CDU names. Without that program the keys do the stepping.
void stepToCentre(Cockpit& cockpit, const PlanLegs& legs) {
    int& step = cockpit.map.routeListState;
    if (cockpit.autopilot.cduRunning()) step = 1;

    const std::string_view ident = centreIdent(cockpit);
    if (ident.empty()) return;
    for (int number = 1; number <= legs.count(); ++number) {
        if (legs.at(number)->name() == ident) step = number;
    }
}

/// Round the origin, with magnetic north up.
void drawRouteAndAircraft(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const auto turned = paint.rotated(cockpit.flight.magVar);
    drawRoute(scene);
    if (cockpit.map.routeListState == 0) return;

    // In the route's own projection, so that it stands where the route has its position in either
    // form, whichever way it lies from the centre.
    selectWhite(paint, 2);
    glFlyPlane(paint, mapPoint(routeProjection(scene), aircraftPosition(cockpit)),
               cockpit.flight.magHeading - cockpit.flight.magVar, 0.6);
}

void drawRings(Painter& paint, int range) {
    paint.glGreen();
    paint.glText("N", {-4.5, 146}, 14);
    paint.glText("S", {-3.5, -152}, 14);
    paint.glText("W", {-153, -4}, 14);
    paint.glText("E", {146, -4}, 14);
    paint.Mygllinewidth(2);
    paint.lines({{6, 146}, {6, 155}, {3, 152}, {6, 155}, {9, 152}, {6, 155}});

    paint.glWhite();
    paint.glCircleStep({}, kCentredMapRadius, 5);
    paint.glCircleStep({}, kCentredMapRadius / 2.0, 5);
    for (const int y : {132, -140}) paint.glText(plainText(range), {-6, y}, 12);
    for (const int y : {68, -72}) paint.glText(plainText(range / 2.0), {-6, y}, 12);
}

}  // namespace

void crtNDPlanCtr(Scene& scene, Point arcCentre) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const FlightPlan& plan = scene.navData.plan;

    int& step = cockpit.map.routeListState;
    if (!plan.planLegs.empty()) step = std::min(step, plan.planLegs.count());
    if (step == 0) step = 1;
    stepToCentre(cockpit, plan.viewedLegs());
    if (contains(centreIdent(cockpit), "RW")) step = plan.planLegs.count();

    const auto placed = paint.translated(arcCentre)
                            .scaled(cockpit.aircraft.efis737 ? 0.65 : 1)
                            .translated(kArcToDisplayCentre);
    drawRings(paint, cockpit.display.efis.ndRange);
    paint.ScissorSet(centredPlanClip(cockpit, arcCentre));
    drawRouteAndAircraft(scene);
    // Also when no aircraft was drawn, whatever width the route ended in.
    paint.Mygllinewidth(2);
    paint.scissorreset();
}

void crtNDMapPlan(Scene& scene, Point arcCentre) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    stepToCentre(cockpit, scene.navData.plan.viewedLegs());

    paint.ScissorSet(expandedPlanClip(cockpit, arcCentre));
    const auto placed = paint.translated(arcCentre);
    {
        const auto raised = paint.translated({0, 70});
        drawRouteAndAircraft(scene);
    }
    selectWhite(paint, 2);
    paint.call(List::PlanArcAndNorth);
    paint.rotate(cockpit.flight.magneticTrack());
    // In whatever width the letter of the north pointer leaves: thinner with outlined letters.
    paint.call(List::ArcTicks);
    paint.Mygllinewidth(2);
    paint.call(List::ArcLabels);
    paint.scissorreset();

    paint.rotate(-cockpit.flight.magHeading);
    paint.call(List::ArcHeadingPointer);
}

}  // namespace zar
