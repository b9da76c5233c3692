#include "zar/nd/arc_radios.h"

#include <cmath>

#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/draw/map_symbols.h"
#include "zar/link/sim_link.h"
#include "zar/nd/flight_symbols.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/nd/radio_symbols.h"
#include "zar/primary/receiver.h"

namespace zar {
namespace {

constexpr double kFullScale = 60;  // drawing units

double tenThousandths(double degrees) { return std::floor(degrees * 10000); }

/// In the green of the course lines even where none is drawn before it: the colour in force may
/// be the background's, from the mask behind the aircraft.
void drawRadialLine(Scene& scene, GeoPoint station) {
    const Cockpit& cockpit = scene.cockpit;
    if (!cockpit.display.efis.switchedOn(efis_switch::kBearingLines)) return;
    scene.paint.glGreen();
    scene.paint.Mygllinewidth(1);
    drawBearingLine(scene, mapPoint(listProjection(cockpit), station),
                    RhumbCourse(station, aircraftPosition(cockpit)));
}

/// The course comes in the width in force: what the station's label leaves; without a label, that
/// of the bearing lines, or that of the courses of both receivers when no bearing line follows.
void drawSecondStation(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const NavReceiver receiver = cockpit.nav.nav2();
    const reading::IlsStation tuned = scene.link.fsILS2Ex();
    const GeoPoint station{tuned.latitude, tuned.longitude};

    if (selectsVor(cockpit.display.efis.vorAdfSel2) && receiver.isVor()) {
        scene.paint.glGreen();
        glMapText(scene, join("  ", receiver.ident), mapPoint(listProjection(cockpit), station),
                  MapSymbol::Vor, 10);
        drawSelectedCourse(scene, receiver.course, station, std::nullopt);
    }
    drawRadialLine(scene, station);
}

/// The course points down here, so a deviation to the right is one to the left.
void drawDeviationBar(Painter& paint, const NavReceiver& receiver, double& smoothed) {
    paint.glMagenta();
    if (receiver.isLocaliser()) {
        const int needle = localiserNeedle(receiver.needleWord);
        smoothed = eased(smoothed, needle, 10);
        const auto shifted = paint.translated({-kFullScale * smoothed / 127, 0});
        paint.call(List::ArcDeviationBar);
        if (needle < 60) paint.call(List::ArcDeviationBarFilled);
    } else {
        smoothed = eased(smoothed, vorDeviation(receiver.course, receiver.radial), 10);
        const auto shifted = paint.translated({-kFullScale * smoothed / 10, 0});
        paint.Mygllinewidth(3);
        paint.call(List::ArcDeviationBar);
    }
}

void drawCourse(Scene& scene, NdNeedles& needles, double cardAngle) {
    Painter& paint = scene.paint;
    const NavReceiver receiver = ownReceiver(scene.cockpit);
    const auto turned = paint.rotated(cardAngle + 180 - receiver.course);
    paint.Mygllinewidth(2);
    paint.call(List::ArcCoursePointer);
    if (receiver.hasSignal() && !scene.cockpit.nav.localiserFailed()) {
        drawDeviationBar(paint, receiver, needles.arcLatDev);
    }
}

/// A named mode decides by itself, so that it never changes the operator's setting.
bool bearingReplacesCourse(const Cockpit& cockpit) {
    const NdMode mode = cockpit.display.efis.mode();
    if (mode != NdMode::Unnamed) return !isRadioMode(mode);
    return cockpit.settings.rmiModeMap && !cockpit.nav.nav1().isLocaliser();
}

void drawSelectedVorPointers(Scene& scene, double cardAngle) {
    const EfisState& efis = scene.cockpit.display.efis;
    const SimNavData& nav = scene.cockpit.nav;
    if (selectsVor(efis.vorAdfSel1)) {
        drawVorPointer(scene.paint, List::ArcBearingPointer1, nav.nav1(), cardAngle);
    }
    if (selectsVor(efis.vorAdfSel2)) {
        drawVorPointer(scene.paint, List::ArcBearingPointer2, nav.nav2(), cardAngle);
    }
}

void drawAdfPointers(Scene& scene, const Orientation& orientation) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const auto draw = [&](NeedleSource source, double needle, List pointer) {
        // Known by its first four places alone: 141.6446 up to 141.6447.
        const bool silent = needle == 0 || tenThousandths(needle) == tenThousandths(kAdfNoSignal);
        if (source != NeedleSource::Adf || silent) return;
        paint.glLightBlue();
        drawPointer(paint, pointer, adfAngle(cockpit, needle, orientation));
    };
    const EfisState& efis = cockpit.display.efis;
    const auto justInside = paint.scaled(0.98);
    draw(efis.vorAdfSel2, cockpit.nav.adf2Needle(), List::ArcBearingPointer2);
    draw(efis.vorAdfSel1, cockpit.nav.adfNeedle, List::ArcBearingPointer1);
}

}  // namespace

void drawStationLines(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    if (!readStationForLines(scene)) return;

    scene.paint.Mygllinewidth(1);
    if (selectsVor(cockpit.display.efis.vorAdfSel1)) MakeList70(scene);
    drawRadialLine(scene, {cockpit.nav.ilsLat, cockpit.nav.ilsLon});
    if (cockpit.link.standAloneMode) drawSecondStation(scene);
}

void drawArcPointers(Scene& scene, NdNeedles& needles, const Orientation& orientation,
                     double innerScale) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (bearingReplacesCourse(cockpit)) {
        drawVorPointer(paint, List::ArcBearingPointer1, cockpit.nav.nav1(), orientation.cardAngle);
    } else {
        drawCourse(scene, needles, orientation.cardAngle);
    }
    {
        const auto scaled = paint.scaled(innerScale);
        const std::string& mode = cockpit.display.efis.ndModeName;
        if ((mode == "AA" || mode == "VA") && cockpit.nav.localiserFailed()) {
            drawLocaliserFlag(paint, {0, -26});
        }
        drawSelectedVorPointers(scene, orientation.cardAngle);
    }
    drawAdfPointers(scene, orientation);
}

void drawArcGlideslope(Scene& scene, NdNeedles& needles) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (cockpit.display.efis.ndModeName != "AA") return;

    const auto placed = paint.translated({cockpit.aircraft.efis737 ? -30 : 0, 0});
    paint.call(List::VerticalDeviationScale);
    if (ownReceiver(cockpit).hasGlideslope) {
        const int needle = heldGlideslopeNeedle(cockpit, needles);
        const double height = glideslopeHeight(needle);
        cockpit.nav.ndFlag = sinkingBelowGlideslope(cockpit, needle);
        drawGlideslopePointer(paint, needles, height, {146, 45}, std::abs(height) < 18);
    }
    if (cockpit.nav.glideslopeFailed()) drawGlideslopeFlag(paint, {146, 40});
}

void drawArcToFrom(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const NavReceiver nav1 = cockpit.nav.nav1();
    if (cockpit.display.efis.mode() == NdMode::Vor && nav1.hasSignal() && !nav1.isLocaliser()) {
        drawToFromText(scene.paint, shownToFrom(cockpit), {58, -35});
    }
}

}  // namespace zar
