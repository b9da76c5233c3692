#include "zar/nd/expanded_map.h"

#include "zar/nd/arc_radios.h"
#include "zar/nd/centred_map.h"
#include "zar/nd/clip_areas.h"
#include "zar/nd/flight_symbols.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/nd/radar_test.h"
#include "zar/nd/radio_symbols.h"
#include "zar/nd/vertical_path.h"

namespace zar {
namespace {

constexpr double kRadius = kExpandedMapRadius;
constexpr std::array kRangeMarks{0.25 * kRadius, 0.5 * kRadius, 0.75 * kRadius};

/// The arc is smaller inside a primary display, and in the classic 737 panel.
double arcScale(const Cockpit& cockpit) {
    const DrawerHandover& handover = cockpit.handover;
    return (handover.ndTapeShifted() ? handover.ehsiScale : 1) *
           (cockpit.aircraft.efis737 ? handover.ehsiScale : 1);
}

bool rangeArcsShown(const Cockpit& cockpit) {
    const Settings& settings = cockpit.settings;
    return settings.ndArc || (settings.ndArcTCAS && cockpit.display.efis.tcasTrafficShown);
}

Point rangeLabelPlace(const Cockpit& cockpit, const Orientation& orientation) {
    if (rangeArcsShown(cockpit)) {
        const bool followsTrack = orientation.headingUp || cockpit.display.trueNorthReference();
        return compassPoint(137, (followsTrack ? orientation.drift : 0) - 12);
    }
    if (orientation.headingUp) return compassPoint(124, orientation.drift - 15) + Point{4, 2};
    return {-25, 122};
}

void drawMap(Scene& scene, const NdMemory& memory, const Orientation& orientation) {
    const Cockpit& cockpit = scene.cockpit;
    drawGround(scene, orientation);
    if (!showsMap(cockpit.display.efis) || !cockpit.systems.irsAligned()) return;

    const auto onMap = placedOnMap(scene, orientation);
    drawStationLines(scene);
    // What is placed each frame stands about the aircraft; the lists wait for their new build.
    const bool listsPlaced = !cockpit.map.listsRequested();
    if (listsPlaced) DoNavs(scene);
    drawTraffic(scene, memory.traffic);
    if (listsPlaced) drawRoute(scene);
}

void drawTrackLine(Painter& paint, const Orientation& orientation, bool withRangeArcs) {
    paint.glDWhite();
    paint.Mygllinewidth(2);
    if (withRangeArcs) {
        for (const double mark : kRangeMarks) paint.glArc({}, mark, 270, 450, 2);
    }

    const auto alongTrack = paint.rotated(-orientation.trackAngle());
    paint.glLine({0, kRadius}, {0, (withRangeArcs ? 0.1 : 0.125) * kRadius});
    if (withRangeArcs) return;
    for (const double mark : kRangeMarks) paint.glLine({-5, mark}, {5, mark});
}

void drawArcAndAircraft(Scene& scene, const Orientation& orientation) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    paint.call(List::OutsideArcMask);

    paint.myglColor5f(kWhite);
    paint.glText(halfRangeText(cockpit.display.efis.ndRange), rangeLabelPlace(cockpit, orientation),
                 14);
    paint.Mygllinewidth(3);
    drawAircraftTriangle(paint, cockpit.settings.arc45 ? 1.7 : 1);

    paint.Mygllinewidth(2);
    paint.call(orientation.headingUp ? List::WhiteArcLine : List::DimArcLine);
    drawTrackLine(paint, orientation, rangeArcsShown(cockpit));
}

void drawPredictions(Scene& scene, const Orientation& orientation) {
    constexpr double kNearestAltitudeArc = 3;  // NM
    if (showsMap(scene.cockpit.display.efis)) {
        drawAltitudeArc(scene, kRadius, scene.cockpit.flight.groundSpeed, kNearestAltitudeArc);
    }
    drawTrendVector(scene, kRadius, orientation);
}

void drawCard(Painter& paint, const Orientation& orientation, bool labelled) {
    const auto turned = paint.rotated(orientation.cardAngle);
    paint.call(List::ArcTicks);
    if (labelled) paint.call(List::ArcLabels);
}

/// All that stays inside the arc.
void drawPicture(Scene& scene, NdMemory& memory, const Orientation& orientation) {
    const bool aligned = scene.cockpit.systems.irsAligned();
    const auto scaled = scene.paint.scaled(arcScale(scene.cockpit));
    drawMap(scene, memory, orientation);
    if (aligned) drawFrequencyDisagreement(scene, {-100, 168});
    drawArcAndAircraft(scene, orientation);
    if (aligned) drawPredictions(scene, orientation);
    drawCard(scene.paint, orientation, aligned);
}

/// The pointers, which may reach beyond it.
void drawGuidance(Scene& scene, NdMemory& memory, const Orientation& orientation, Point arcCentre) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    NdNeedles& needles = memory.needles.of(cockpit.display.captainSide);
    const bool classic = cockpit.aircraft.efis737;
    const auto scaled = paint.scaled(arcScale(cockpit));

    paint.ScissorSet(arcPointerClip(cockpit, arcCentre));
    drawArcPointers(scene, needles, orientation, arcScale(cockpit));
    if (classic) paint.scissorreset();
    drawArcGlideslope(scene, needles);
    if (classic) paint.ScissorSet(Rect{-95, -47, 190, 256} + arcCentre);
    drawSelectedHeading(scene, memory.headingBug, kArcHeadingBug, orientation.cardAngle);
    paint.scissorreset();

    if (showsMap(cockpit.display.efis)) drawVerticalPath(scene, memory.vnavPointerSmoothed);
    const auto alongHeading = paint.rotated(orientation.headingUp ? 0 : orientation.drift);
    paint.call(List::ArcHeadingPointer);
}

}  // namespace

void crtNDMapArc(Scene& scene, NdMemory& memory, Point arcCentre) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const EfisState& efis = cockpit.display.efis;
    const bool named = efis.mode() != NdMode::Unnamed;
    if (named ? efis.centred() : efis.ndFormat == NdFormat::Centred) {
        return crtNDMapCtr(scene, memory, arcCentre);
    }
    const Orientation orientation =
        orientationOf(cockpit, cockpit.settings.ndMapHDG || isRadioMode(efis.mode()));

    paint.ScissorSet(arcClip(cockpit, arcCentre));
    const auto placed = paint.translated(arcCentre);
    drawRadarTest(scene, memory.wxrTestStart);
    if (cockpit.handover.ndTapeShifted()) {
        paint.glWhite();
        paint.glBox({-160, 260}, {160, -60});
        cockpit.handover.ehsiScale = 0.9;
    }
    drawPicture(scene, memory, orientation);
    paint.scissorreset();
    if (!cockpit.systems.irsAligned()) return;

    drawGuidance(scene, memory, orientation, arcCentre);
    drawArcToFrom(scene);
    if (showsMap(efis)) drawTrafficRing(scene);
}

}  // namespace zar
