#include "zar/base/angles.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/draw/map_symbols.h"
#include "zar/link/sim_link.h"
#include "zar/nd/map_layers.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTextSize = 10;

// From the station, in units of the selected range
constexpr double kLineLength = 1.5;
constexpr double kLabelDistance = 0.5;

/// Along the line, and never upside down.
double labelAngle(const Cockpit& cockpit, int course) {
    const double offHeading = AngleDiff(course, cockpit.flight.magHeading);
    return 90 - labelledMapAngle(cockpit) - offHeading - (offHeading < 0 ? 180 : 0);
}

void drawCourseLine(Scene& scene, const NavReceiver& receiver, GeoPoint station) {
    if (!isFinite(station)) return;
    glMapText(scene, join(receiver.ident, "  "), mapPoint(listProjection(scene.cockpit), station),
              MapSymbol::Vor, kTextSize);
    drawSelectedCourse(scene, receiver.course, station, 2);
}

}  // namespace

void drawSelectedCourse(Scene& scene, int selected, GeoPoint station,
                        std::optional<double> lineWidth) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!isFinite(station)) return;

    const MapProjection projection = listProjection(cockpit);
    const auto pointOn = [&](double course, double ranges) {
        const double trueCourse = course - cockpit.flight.magVar;
        return mapPoint(projection, ProjectPoint(station, trueCourse, ranges * projection.range));
    };
    const Point centre = mapPoint(projection, station);
    const double course = selected;
    const double reciprocal = FixAngle(course + 180);

    if (lineWidth) paint.Mygllinewidth(*lineWidth);
    paint.glGreen();
    {
        const auto dashes = paint.dashed();
        paint.lines(
            {centre, pointOn(reciprocal, kLineLength), centre, pointOn(course, kLineLength)});
    }
    for (const double direction : {reciprocal, course}) {
        paint.glText(HeadingText(direction, "000", cockpit.settings.north360),
                     pointOn(direction, kLabelDistance), kTextSize, labelAngle(cockpit, selected));
    }
}

void MakeList70(Scene& scene) {
    SimNavData& nav = scene.cockpit.nav;
    const reading::IlsStation second = scene.link.fsILS2Ex();
    nav.ils2Lat = second.latitude;
    nav.ils2Lon = second.longitude;

    scene.paint.glGreen();
    drawCourseLine(scene, nav.nav1(), {nav.ilsLat, nav.ilsLon});
    drawCourseLine(scene, nav.nav2(), {nav.ils2Lat, nav.ils2Lon});
}

}  // namespace zar
