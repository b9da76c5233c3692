#include "zar/primary/attitude_overlays.h"

#include <cmath>

#include "zar/base/clock.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

constexpr double kLastVersionWithoutFlightFreeze = 3.4;

void drawBanner(Painter& paint, std::string_view text, Point centre, bool lit) {
    lit ? paint.glYellow() : paint.glDefaultColor();
    paint.glTextCenter(text, centre, 25, TextEdge::Outlined);
}

/// A white square, covered by a dark one while the control is centred.
void drawControlSquare(Painter& paint, Point centre, Point deflection) {
    paint.glWhite();
    paint.fillRect(Rect::around(centre, 20, 20));
    paint.glDefaultColor();
    paint.fillRect(Rect::around(centre + deflection * (90 / kFullTravel), 20, 20));
}

}  // namespace

std::string_view simulatorBanner(const Cockpit& cockpit, BannerStyle style) {
    const SimLinkState& sim = cockpit.link;
    const bool failed = style == BannerStyle::AttitudeFailed;
    const bool ownWords = failed && cockpit.aircraft.customer == kCustomerFreezeBanners;

    if (sim.repositioning()) return "REPOSITIONING";
    if (cockpit.settings.hideFreeze) return {};
    if (sim.paused() && sim.replayState != 0) return "REPLAY";
    if (sim.paused()) return ownWords ? "FLT FREEZE" : "FREEZE";
    if (sim.flightFrozen() && sim.simVersion > kLastVersionWithoutFlightFreeze) {
        if (ownWords) return "POS FREEZE";
        return failed ? "FLT FREEZE" : "FLIGHT FREEZE";
    }
    return sim.slewing() ? "SLEW" : "";
}

void drawSimulatorBanner(Scene& scene, BannerStyle style) {
    const std::string_view text = simulatorBanner(scene.cockpit, style);
    const bool firstHalf = scene.clock.inFirstHalfSecond();
    if (scene.cockpit.link.repositioning()) {
        drawBanner(scene.paint, text, {-5, 35}, firstHalf);
    } else if (!text.empty()) {
        drawBanner(scene.paint, text, {0, -60},
                   style == BannerStyle::Normal ? !firstHalf : firstHalf);
    }
    scene.paint.glWhite();
}

void drawMarkerBeacon(Painter& paint, MarkerBeacon beacon) {
    const auto draw = [&paint](std::string_view text, double x, auto selectColour) {
        paint.glDefaultColor();
        paint.glCircleFill({x, 80}, 9);
        selectColour();
        paint.glCircle({x, 80}, 9);
        paint.glTextCenter(text, {78, 80}, 12);
    };
    if (beacon == MarkerBeacon::Inner) draw("IM", 79, [&] { paint.glWhite(); });
    if (beacon == MarkerBeacon::Middle) draw("MM", 78, [&] { paint.glDimmedAmber(); });
    if (beacon == MarkerBeacon::Outer) draw("OM", 79, [&] { paint.glBlue(); });
}

void drawPitchZones(Painter& paint, const AlertState& alerts) {
    if (alerts.vsiState == 0) return;
    constexpr double kUnitsPerFootAMinute = 8.0 / 1000;
    const double edge = std::abs(alerts.tcasRaVerticalSpeed * kUnitsPerFootAMinute) - 10;

    paint.glRed();
    paint.Mygllinewidth(4);
    if (hasAny(alerts.vsiState, traffic_advisory::kLowerZone)) {
        paint.strip({{-50, -93}, {-15, edge}, {15, edge}, {50, -93}});
    }
    if (hasAny(alerts.vsiState, traffic_advisory::kUpperZone)) {
        paint.strip({{-50, 93}, {-15, -edge}, {15, -edge}, {50, 93}});
    }
}

void drawControlPositions(Painter& paint, const SimSystemsData& systems) {
    if (!systems.ctrlLoadFlag) return;
    drawControlSquare(paint, {0, 0}, {systems.aileron(), systems.elevator()});
    drawControlSquare(paint, {0, -100}, {systems.rudderInput, 0});
}

}  // namespace zar
