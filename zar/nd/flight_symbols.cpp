#include "zar/nd/flight_symbols.h"

#include <array>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"

namespace zar {

std::string halfRangeText(int range) { return range == 5 ? "2.5" : PadFormat(range / 2.0, "  0"); }

void drawAircraftTriangle(Painter& paint, double scale) {
    paint.loop({{0, 0}, Point{-6, -15} * scale, Point{6, -15} * scale});
}

void drawAltitudeArc(Scene& scene, double radius, double knots, double leastMiles) {
    constexpr double kLeastVerticalSpeed = 300;
    constexpr double kCurvature = 100;
    const Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    if (std::abs(flight.vs) <= kLeastVerticalSpeed) return;

    const double minutes = (cockpit.autopilot.selectedAltitude() - flight.altitude) / flight.vs;
    const double miles = minutes * knots / 60;
    const int range = cockpit.display.efis.ndRange;
    if (!(miles > leastMiles && miles < range)) return;

    scene.paint.glGreen();
    scene.paint.Mygllinewidth(2);
    scene.paint.glArc({0, miles / range * radius - kCurvature}, kCurvature, 340, 380, 5);
}

void drawTrendVector(Scene& scene, double radius, const Orientation& orientation) {
    const SimFlightData& flight = scene.cockpit.flight;
    const int range = scene.cockpit.display.efis.ndRange;
    if (!(std::abs(flight.bank) > 2.5 && flight.tas > 100 && range > 0)) return;

    const double degreesPerSecond = 1091 * MyTan(std::abs(flight.bank)) / flight.tas;
    const double turnRadius = flight.tas / 3600 / toRadians(degreesPerSecond) / range * radius;
    const auto placeAfter = [&](double seconds) {
        const double turned = degreesPerSecond * seconds;
        return Point{sign(flight.bank) * (1 - MyCos(turned)), MySin(turned)} * turnRadius;
    };

    Painter& paint = scene.paint;
    const auto alongTrack = paint.rotated(-orientation.trackAngle());
    paint.glWhite();
    for (double seconds : {10, 40, 70}) {
        std::array<Point, 11> dash;
        for (Point& point : dash) {
            point = placeAfter(seconds);
            seconds += 2;
        }
        paint.strip(dash);
    }
}

void drawSelectedHeading(Scene& scene, HeadingBugWatch& watch, const HeadingBugStyle& style,
                         double cardAngle) {
    constexpr double kLineSeconds = 10;
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    const double selected = autopilot.selectedHeading();
    const double now = scene.clock.now();
    if (std::abs(AngleDiff(watch.hdgBugLastValue, selected)) > style.leastMove) {
        watch.hdgBugLastValue = selected;
        watch.hdgBugChangeTime.set(now);
    }

    const auto turned = scene.paint.rotated(cardAngle - selected);
    scene.paint.call(style.bug);
    if (!autopilot.lnavActive || watch.hdgBugChangeTime.within(kLineSeconds, now)) {
        scene.paint.call(style.line);
    }
}

void drawGround(Scene& scene, const Orientation& orientation) {
    Cockpit& cockpit = scene.cockpit;
    const DisplayState& display = cockpit.display;
    cockpit.map.mapRadius = modeRadius(cockpit);
    cockpit.map.mapRotation = orientation.mapAngle;

    if (showsMap(display.efis) && cockpit.systems.irsAligned()) {
        const auto turned = scene.paint.rotated(orientation.mapAngle);
        DrawTerrain(scene);
        DrawWeatherRadar(scene);
    }
    if (display.efis.wxrOn && !display.radarTestRunning()) {
        scene.paint.call(List::OutsideSectorMask);
    }
}

Point aircraftOnMap(const Cockpit& cockpit) {
    return mapPoint(listProjection(cockpit), aircraftPosition(cockpit));
}

Placement placedOnMap(Scene& scene, const Orientation& orientation) {
    return scene.paint.rotated(orientation.mapAngle).translated(-aircraftOnMap(scene.cockpit));
}

void drawBearingLine(Scene& scene, Point end, double bearing) {
    const Cockpit& cockpit = scene.cockpit;
    const Point start = aircraftOnMap(cockpit);
    // The variation can carry the figures past the compass, to "-002" or "362": only those are
    // taken round it, so that 359.7 and 360.2 both read "360", and -0.2 reads "000".
    const double magnetic = bearing + cockpit.flight.magVar;
    const bool offTheCompass = magnetic <= -0.5 || magnetic >= 360.5;
    scene.paint.glLine(start, end);
    scene.paint.glText(formatNumber(offTheCompass ? FixAngle(magnetic) : magnetic, "000"),
                       (start + end) * 0.5, 10, -cockpit.map.mapRotation);
}

}  // namespace zar
