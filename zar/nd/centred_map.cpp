#include "zar/nd/centred_map.h"

#include "zar/artwork/builders.h"
#include "zar/nd/clip_areas.h"
#include "zar/nd/flight_symbols.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/nd/plan_mode.h"
#include "zar/nd/radio_symbols.h"
#include "zar/primary/receiver.h"

namespace zar {
namespace {

constexpr double kRadius = kCentredMapRadius;

void drawRangeMarks(Painter& paint, int range, const Orientation& orientation) {
    const std::string label = halfRangeText(range);
    paint.myglColor5f(Colour::grey(0.7));
    paint.Mygllinewidth(2);
    if (!orientation.headingUp) {
        paint.glText(label, {-28, 63}, 14);
        paint.glText(label, {-28, -71}, 14);
        return paint.call(List::CentredMapAircraft);
    }

    paint.glText(label, compassPoint(72, orientation.drift - 28) + Point{5, 0}, 14);
    paint.glText(label, compassPoint(-78, orientation.drift + 26) + Point{5, 0}, 14);
    paint.Mygllinewidth(2);
    // Twice over, as in the track-up artwork, so that it looks the same either way up.
    for (int pass = 0; pass < 2; ++pass) drawAircraftTriangle(paint);
    const auto alongTrack = paint.rotated(-orientation.drift);
    for (const int up : kBothSides) {
        paint.lines({{0, 134 * up}, {0, 26.8 * up}, {-5, 67 * up}, {5, 67 * up}});
    }
}

void drawPointers(Scene& scene, const Orientation& orientation) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (cockpit.settings.customerLayout) {
        const double variation = orientation.headingUp ? cockpit.flight.magVar : 0;
        drawFmsPointers(scene, cockpit.autopilot.fmsCourse - orientation.cardAngle,
                        cockpit.autopilot.fmsDesiredTrack + variation - orientation.cardAngle);
    }

    const auto draw = [&](NeedleSource source, List pointer, const NavReceiver& vor, double adf) {
        if (selectsVor(source)) drawVorPointer(paint, pointer, vor, orientation.cardAngle);
        if (source == NeedleSource::Adf && adfHasSignal(adf)) {
            paint.glLightBlue();
            drawPointer(paint, pointer, adfAngle(cockpit, adf, orientation));
        }
    };
    const EfisState& efis = cockpit.display.efis;
    const SimNavData& nav = cockpit.nav;
    draw(efis.vorAdfSel1, List::RoseBearingPointer1, nav.nav1(), nav.adfNeedle);
    draw(efis.vorAdfSel2, List::RoseBearingPointer2, nav.nav2(), nav.adf2Needle());
}

/// In the width left in force: that of the last bearing pointer, unless the altitude arc followed.
void drawCard(Painter& paint, const Orientation& orientation, bool labelled) {
    const auto turned = paint.rotated(orientation.cardAngle);
    paint.myglColor5f(Colour::grey(0.8));
    paint.call(labelled ? List::RoseCard : List::RoseWithoutLabels);
}

/// Along the selected course, labelled with the bearing of the station.
void drawCourseAhead(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const SimNavData& nav = cockpit.nav;
    const GeoPoint aircraft = aircraftPosition(cockpit);
    const GeoPoint end = ProjectPoint(aircraft, nav.nav1Course - cockpit.flight.magVar,
                                      cockpit.display.efis.ndRange / 2.0);
    drawBearingLine(scene, mapPoint(listProjection(cockpit), end),
                    RhumbCourse(aircraft, {nav.ilsLat, nav.ilsLon}));
}

void drawMap(Scene& scene, const NdMemory& memory, const Orientation& orientation) {
    const EfisState& efis = scene.cockpit.display.efis;
    const auto onMap = placedOnMap(scene, orientation);
    if (readStationForLines(scene)) {
        MakeList70(scene);
        if (efis.switchedOn(efis_switch::kBearingLines)) drawCourseAhead(scene);
    }
    if (!showsMap(efis)) return;
    // What is placed each frame stands about the aircraft; the lists wait for their new build.
    const bool listsPlaced = !scene.cockpit.map.listsRequested();
    if (listsPlaced) DoNavs(scene);
    drawTraffic(scene, memory.traffic);
    if (listsPlaced) drawRoute(scene);
}

void drawGlideslope(Scene& scene) {
    static constexpr std::array<Point, 4> kDiamond{{{-5, 0}, {0, 5}, {5, 0}, {0, -5}}};
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const auto placed = paint.translated({146, 3});
    selectWhite(paint, 1);
    for (const int y : {40, 20, -20, -40}) paint.glCircle({0, y}, 4);
    paint.fillRect({-5, -1}, {5, 1});

    const NavReceiver receiver = cockpit.nav.nav1();
    if (!receiver.hasGlideslope) return;
    const int needle = glideslopeNeedle(receiver.needleWord);
    cockpit.nav.ndFlag = sinkingBelowGlideslope(cockpit, needle);

    paint.translate({0, -40.0 * needle / 117});
    paint.myglColor5f(kWhite);
    paint.Mygllinewidth(2);
    if (cockpit.autopilot.fmaPitchMode == PitchMode::Glideslope) {
        paint.glMagenta();
        paint.polygon(kDiamond);
    }
    paint.loop(kDiamond);
}

void drawFixedSymbols(Scene& scene, NdMemory& memory, const Orientation& orientation) {
    const SimFlightData& flight = scene.cockpit.flight;
    const EfisState& efis = scene.cockpit.display.efis;
    Painter& paint = scene.paint;
    if (efis.ndModeName == "AC") drawGlideslope(scene);
    drawSelectedHeading(scene, memory.headingBug, kRoseHeadingBug, orientation.cardAngle);
    {
        const double drift = flight.trueTrack() + flight.magVar - flight.magHeading;
        const auto alongHeading = paint.rotated(orientation.headingUp ? 0 : drift);
        paint.call(List::RoseHeadingPointer);
    }
    drawAircraftTriangle(paint);
    if (showsMap(efis)) drawTrafficRing(scene);
}

}  // namespace

void crtNDMapCtr(Scene& scene, NdMemory& memory, Point arcCentre) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const EfisState& efis = cockpit.display.efis;
    if (efis.mode() == NdMode::Unnamed && cockpit.map.routeListState > 0) {
        return crtNDMapPlan(scene, arcCentre);
    }
    const Orientation orientation = orientationOf(cockpit, cockpit.settings.ndMapHDG);
    const bool aligned = cockpit.systems.irsAligned();
    const double scale = cockpit.aircraft.efis737 ? 0.9 * cockpit.handover.ehsiScale : 1;
    const auto placed = paint.translated(arcCentre + kArcToDisplayCentre).scaled(scale);

    paint.ScissorSet(centredMapClip(cockpit, arcCentre));
    drawGround(scene, orientation);
    drawRangeMarks(paint, efis.ndRange, orientation);
    if (aligned) drawPointers(scene, orientation);
    drawAltitudeArc(scene, kRadius, cockpit.flight.tas, 0);
    drawTrendVector(scene, kRadius, orientation);

    paint.ScissorSet(centredRouteClip(cockpit, arcCentre));
    drawCard(paint, orientation, aligned);
    paint.Mygllinewidth(1);
    if (aligned) drawMap(scene, memory, orientation);
    paint.scissorreset();
    if (aligned) drawFixedSymbols(scene, memory, orientation);
}

}  // namespace zar
