#include "zar/nd/vertical_situation.h"

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/navdata/tuned_stations.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kPanel{-160, -300, 330, 133};
constexpr Rect kPlot{-90, -280, 240, 90};
constexpr double kScaleEdge = -110;

/// Beyond this range the flight path and the glide path are too short to read, NM.
constexpr int kFarthestPaths = 40;

/// From miles ahead and feet above the sea to the panel's units.
struct Axes {
    double range;
    double top;

    double x(double miles) const { return kPlot.left + miles / range * kPlot.width; }
    double y(double feet) const { return kPlot.bottom + feet / top * kPlot.height; }
};

void drawPanel(Painter& paint, bool greyTape) {
    {
        const Scope translucent = paint.blended();
        paint.plainColour({0, 0, 0, 0.9});
        paint.fillRect(kPanel);
    }
    paint.myglColor5f(greyTape ? Colour::grey(0.3) : Colour{0.2, 0.2, 0.3});
    paint.fillRect({kScaleEdge, kPlot.bottom}, {169, kPanel.bottom});
    paint.fillRect(kPanel.lowerLeft(), {kScaleEdge, -182});

    paint.Mygllinewidth(3);
    paint.plainColour(Colour::grey(0.5));
    paint.glBoxWH(kPanel);
    paint.myglColor5f(Colour::grey(0.5));
    paint.glLine({kScaleEdge, kPanel.bottom}, {kScaleEdge, kPanel.top()});
}

void drawDistanceScale(Painter& paint, const Axes& axes) {
    selectWhite(paint, 3);
    for (const double share : steps(0, 1, 0.25)) {
        const double x = axes.x(share * axes.range);
        paint.glLine({x, kPlot.bottom - 5}, {x, kPlot.bottom});
    }
    for (const double miles : {0.0, axes.range / 2, axes.range}) {
        paint.glTextCenter(plainText(miles), {axes.x(miles), -293}, 12);
    }
}

void drawAltitude(Painter& paint, double feet, double y) {
    paint.glText(PadFormat(std::floor(feet / 1000), " 0"), {-156, y}, 15);
    paint.glText(PadFormat(mod(feet, 1000), "000"), {-140, y}, 12);
}

void drawSelectedAltitude(Painter& paint, const Axes& axes, double feet) {
    paint.glMagenta();
    drawAltitude(paint, feet, -179);

    const auto placed = paint.translated({kScaleEdge, axes.y(feet)});
    paint.Mygllinewidth(3);
    for (const double x : steps(0, 270, 30)) paint.glLine({x, 0}, {x + 5, 0});
    for (const int up : kBothSides) paint.loop({{0, 0}, {0, 6 * up}, {-5, 6 * up}});
}

void drawAltitudeScale(Painter& paint, const Axes& axes) {
    selectWhite(paint, 3);
    for (int sixth = 0; sixth <= 6; ++sixth) {
        const double y = axes.y(axes.top * sixth / 6);
        paint.glLine({kScaleEdge, y}, {kScaleEdge - (sixth % 2 == 0 ? 10 : 5), y});
    }
    for (const int third : {1, 2, 3}) {
        const double feet = axes.top * third / 3;
        drawAltitude(paint, feet, axes.y(feet) - 4);
    }
}

void drawAircraft(Painter& paint, const Axes& axes, const SimFlightData& flight) {
    constexpr double kMinutesAhead = 3;
    const Point nose{axes.x(0), axes.y(flight.trueAltitude())};
    selectWhite(paint, 3);
    paint.loop({nose, nose + Point{-16, 0}, nose + Point{-16, 5}});

    if (std::abs(flight.vs) >= 5000 || axes.range > kFarthestPaths) return;
    paint.glLine(nose + Point{5, 0}, {axes.x(flight.groundSpeed / 60 * kMinutesAhead),
                                      axes.y(flight.trueAltitude() + flight.vs * kMinutesAhead)});
}

void drawConstraint(Painter& paint, const Axes& axes, const PlanLeg& leg, double miles) {
    const double feet = -leg.legAltitude;
    const auto placed = paint.translated({axes.x(miles), 0});
    paint.glMagenta();
    paint.glTextCenter(leg.name(), {0, -175}, 12);
    paint.glTextCenter(plainText(feet), {0, -185}, 12);

    paint.Mygllinewidth(3);
    drawDashesUp(paint, steps(-273, -193, 20), 5);
    paint.translate({0, axes.y(feet)});
    paint.loop({{-3, 6}, {3, 6}, {-3, -6}, {3, -6}});
}

void drawConstraints(Painter& paint, const Axes& axes, const PlanLegs& profile, GeoPoint from) {
    double miles = 0;
    for (int number = 1; number < profile.count(); ++number) {
        const PlanLeg& leg = *profile.at(number);
        miles += GreatCircle(from, leg.position);
        from = leg.position;
        if (leg.legAltitude < 0) drawConstraint(paint, axes, leg, miles);
    }
}

void drawGlidePath(Scene& scene, const Axes& axes) {
    constexpr double kFarthestStation = 20;  // NM
    const auto ils = scene.link.fsILS();
    if (!ils || ils->latitude == 0 || ils->glideSlope == 0 || ils->glideSlope == 360) return;
    const double miles =
        GreatCircle(aircraftPosition(scene.cockpit), {ils->latitude, ils->longitude});
    if (axes.range > kFarthestPaths || miles >= kFarthestStation) return;

    Painter& paint = scene.paint;
    const auto placed = paint.translated({axes.x(miles), axes.y(std::abs(ils->elevation))})
                            .rotated(-glideSlopeAngle(ils->glideSlope) * axes.range / 2.5);
    paint.glMagenta();
    paint.Mygllinewidth(3);
    paint.glLine({}, {-250, 0});
}

void selectClearanceColour(Painter& paint, double clearance) {
    if (clearance < 0) return paint.glRed();
    if (clearance < 1000) return paint.glAmber();
    paint.glGreen();
}

void drawGroundProfile(Painter& paint, const Axes& axes, const Terrain& terrain, double altitude) {
    constexpr double kUnknownFrom = 30000;  // ft
    const auto& elevations = terrain.terrainProfile;
    const auto pointAt = [&](std::size_t k) {
        return Point{axes.x(axes.range * static_cast<double>(k) / 100), axes.y(elevations[k])};
    };
    for (std::size_t k = 0; k + 2 < elevations.size(); ++k) {
        if (elevations[k] >= kUnknownFrom) continue;
        const Point here = pointAt(k);
        selectClearanceColour(paint, altitude - elevations[k + 1]);
        paint.glLine(here, pointAt(k + 1));
        if (k % 10 == 0) paint.glLine(here, {here.x, kPlot.bottom});
    }
}

}  // namespace

double profileTop(const Cockpit& cockpit, const PlanLegs& profile) {
    constexpr double kStep = 6000;
    constexpr double kHeadroom = 4000;
    const SimFlightData& flight = cockpit.flight;
    if (flight.radioAlt < 3000) return kStep;

    double top = flight.trueAltitude() + kHeadroom;
    for (const double feet : {flight.altitude, cockpit.autopilot.selectedAltitude()}) {
        if (feet > top) top = feet + kHeadroom;
    }
    for (const PlanLeg& leg : profile) {
        if (leg.legAltitude > top) top = std::floor((leg.legAltitude + 7500) / kStep) * kStep;
    }
    return top > kStep ? std::floor(top / kStep + 1) * kStep : kStep;
}

void drawVerticalSituation(Scene& scene, Point centre) {
    Cockpit& cockpit = scene.cockpit;
    EfisState& efis = cockpit.display.efis;
    if (cockpit.aircraft.efis737 || cockpit.aircraft.efis767) efis.terrainShown = false;
    const bool mapMode = efis.ndModeName == "MA" || efis.ndModeName == "MC";
    if (!efis.terrainShown || !mapMode || efis.ndRange <= 0) return;

    Painter& paint = scene.paint;
    const PlanLegs& profile = scene.navData.plan.tempPlanLegs;
    const Axes axes{static_cast<double>(efis.ndRange), profileTop(cockpit, profile)};
    const auto placed = paint.translated({-15, 115}).scaled(0.8);

    paint.ScissorSet(Rect{-180, -135, 303, 155} + centre);
    drawPanel(paint, cockpit.settings.greyTape);
    drawDistanceScale(paint, axes);
    drawSelectedAltitude(paint, axes, cockpit.autopilot.selectedAltitude());
    drawAltitudeScale(paint, axes);

    paint.ScissorSet(Rect{-100, -109, 221, 115} + centre);
    drawAircraft(paint, axes, cockpit.flight);
    drawConstraints(paint, axes, profile, aircraftPosition(cockpit));
    drawGlidePath(scene, axes);
    paint.scissorreset();

    BuildTerrainView(scene.navData.terrain, cockpit);
    paint.Mygllinewidth(profile.count() >= 2 ? 2 : 3);
    drawGroundProfile(paint, axes, scene.navData.terrain, cockpit.flight.trueAltitude());
}

}  // namespace zar
