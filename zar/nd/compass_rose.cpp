#include "zar/nd/compass_rose.h"

#include "zar/artwork/builders.h"
#include "zar/base/smoothing.h"
#include "zar/draw/overlays.h"
#include "zar/nd/flight_symbols.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/radio_symbols.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Point kGlideslopeScale{145, 0};
constexpr double kFullScaleDegrees = 10;
constexpr double kUnitsPerDegree = 6;
constexpr double kUnitsPerNeedleStep = 0.5;

// clang-format off
constexpr std::array<Point, 11> kHalfAircraft{{
    {0, 25}, {-1, 24}, {-2, 22}, {-3, 12}, {-16, 3}, {-16, 1}, {-3, 5}, {-2, -6}, {-5, -8},
    {-5, -10}, {0, -8},
}};
// clang-format on

/// The aircraft in the width in force; only the bezel marks have a width of their own.
void drawDialGlass(Painter& paint) {
    paint.glWhite();
    for (const int side : kBothSides) {
        const auto placed = paint.scaled(2 * side, 2).translated({0, -7});
        paint.strip(kHalfAircraft);
    }
    selectWhite(paint, 2);
    paint.glLine({0, 136}, {0, 159});
    drawTicks(paint, steps(45, 315, 45), 136, 149);
}

void drawGlideslopeScale(Painter& paint) {
    const auto placed = paint.translated(kGlideslopeScale);
    selectWhite(paint, 2);
    for (const int y : {40, 20, -20, -40}) paint.glCircle({0, y}, 3);
    paint.fillRect({-5, -1}, {5, 1});
}

void drawGlideslope(Scene& scene, NdNeedles& needles) {
    Cockpit& cockpit = scene.cockpit;
    drawGlideslopeScale(scene.paint);
    if (!cockpit.systems.irsAligned() || !ownReceiver(cockpit).hasGlideslope) return;

    const int needle = heldGlideslopeNeedle(cockpit, needles);
    const double height = glideslopeHeight(needle);
    cockpit.nav.ndFlag = sinkingBelowGlideslope(cockpit, needle) &&
                         cockpit.autopilot.fmaPitchMode == PitchMode::Glideslope;
    drawGlideslopePointer(scene.paint, needles, height, kGlideslopeScale, std::abs(height) <= 40);
}

void drawCduPointers(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    if (cockpit.autopilot.fmsCourse == 0) return;

    // The rose has the heading at its top, however the map is turned.
    const double variation = cockpit.settings.ndMapHDG ? flight.magVar : 0;
    drawFmsPointers(scene, cockpit.autopilot.fmsCourse - flight.magHeading,
                    cockpit.autopilot.fmsDesiredTrack + variation - flight.magHeading);
}

/// In the width in force: the CDU's pointers, when drawn, leave theirs.
void drawCard(Painter& paint, double heading) {
    const auto turned = paint.rotated(heading);
    paint.myglColor5f(Colour::grey(0.8));
    paint.call(List::RoseCard);
}

void drawCoursePointer(Painter& paint, bool dial) {
    paint.Mygllinewidth(2);
    if (!dial) return paint.call(List::RoseCoursePointer);
    selectWhite(paint, 3);
    paint.lines({{0, -50}, {0, -120}, {0, 50}, {0, 120}, {-20, 70}, {20, 70}});
}

void drawDeviationBar(Painter& paint, bool dial, double x, bool solid) {
    const auto shifted = paint.translated({x, 0});
    if (dial) {
        selectWhite(paint, 3);
        paint.glLine({0, -50}, {0, 50});
        return paint.Mygllinewidth(1);
    }
    paint.call(List::RoseDeviationBar);
    if (solid) paint.fillRect({-4, -48}, {4, 48});
}

void drawLocaliserDeviation(Painter& paint, bool dial, int needle, double& smoothed) {
    smoothed = eased(smoothed, needle, 10);
    const double shown = limited(eased(smoothed, needle, 10), 128);
    drawDeviationBar(paint, dial, shown * kUnitsPerNeedleStep, std::abs(shown) < 120);
}

void drawToFromArrow(Painter& paint, ToFrom toFrom) {
    if (toFrom != ToFrom::To && toFrom != ToFrom::From) return;
    const int up = toFrom == ToFrom::To ? 1 : -1;
    paint.glWhite();
    paint.loop({{0, 45 * up}, {10, 35 * up}, {-10, 35 * up}});
}

/// Without a signal a mechanical bar rests against its stop, where a drawn one is taken away; on a
/// VOR both show the deviation from the course.
void drawCourse(Scene& scene, double& smoothed) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const NavReceiver receiver = ownReceiver(cockpit);
    const bool dial = cockpit.aircraft.steamGauges;
    {
        const auto turned = paint.rotated(cockpit.flight.magHeading - receiver.course);
        drawCoursePointer(paint, dial);
        if (cockpit.nav.localiserFailed() || !(receiver.hasSignal() || dial)) return;
        if (receiver.isLocaliser()) {
            return drawLocaliserDeviation(paint, dial, localiserNeedle(receiver.needleWord),
                                          smoothed);
        }

        const double degrees = receiver.hasSignal() ? vorDeviation(receiver.course, receiver.radial)
                                                    : kFullScaleDegrees;
        smoothed = eased(smoothed, degrees, 10);
        drawDeviationBar(paint, dial, smoothed * kUnitsPerDegree, false);
        drawToFromArrow(paint, shownToFrom(cockpit));
    }
    if (cockpit.display.efis.mode() == NdMode::Vor) {
        drawToFromText(paint, shownToFrom(cockpit), {58, -135});
    }
}

void drawVorPointers(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const EfisState& efis = cockpit.display.efis;
    const auto draw = [&](NeedleSource source, List pointer, const NavReceiver& receiver) {
        if (!selectsVor(source) || receiver.isLocaliser()) return;
        scene.paint.glGreen();
        drawPointer(scene.paint, pointer, receiver.radial + 180 - cockpit.flight.magHeading);
    };

    const NavReceiver first = cockpit.nav.nav1();
    const NavReceiver second = cockpit.nav.nav2();
    const bool firstWanted = efis.mode() != NdMode::Approach || cockpit.settings.rmiInAppND;
    if (firstWanted && hasAny(first.flags, nav_flag::kStation)) {
        draw(efis.vorAdfSel1, List::RoseBearingPointer1, first);
    }
    if (second.hasSignal()) draw(efis.vorAdfSel2, List::RoseBearingPointer2, second);
}

void drawAdfPointers(Scene& scene) {
    const EfisState& efis = scene.cockpit.display.efis;
    const SimNavData& nav = scene.cockpit.nav;
    const bool first =
        efis.vorAdfSel1 == NeedleSource::Adf || efis.vorAdfSel1 == NeedleSource::Unset;

    scene.paint.glLightBlue();
    if (first && adfHasSignal(nav.adfNeedle)) {
        drawPointer(scene.paint, List::RoseBearingPointer1, nav.adfNeedle);
    }
    if (efis.vorAdfSel2 == NeedleSource::Adf && adfHasSignal(nav.adf2Needle())) {
        drawPointer(scene.paint, List::RoseBearingPointer2, nav.adf2Needle());
    }
}

void drawIndications(Scene& scene, NdMemory& memory, NdNeedles& needles) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool dial = cockpit.aircraft.steamGauges;
    const double heading = cockpit.flight.magHeading;

    paint.Mygllinewidth(2);
    drawCduPointers(scene);
    drawCard(paint, heading);
    drawCourse(scene, needles.roseLatDev);
    if (cockpit.nav.localiserFailed()) drawLocaliserFlag(paint, {0, -146});
    drawVorPointers(scene);
    if (!dial) drawAdfPointers(scene);
    drawFrequencyDisagreement(scene, {-100, 68});
    if (!dial) drawSelectedHeading(scene, memory.headingBug, kRoseHeadingBug, heading);
    paint.call(List::RoseHeadingPointer);
    drawAircraftTriangle(paint);
}

/// The rose itself, about the origin.
void drawRose(Scene& scene, NdMemory& memory) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    NdNeedles& needles = memory.needles.of(cockpit.display.captainSide);

    const auto scaled = paint.saved();
    if (cockpit.aircraft.steamGauges) {
        drawDialGlass(paint);
    } else {
        paint.call(List::RoseAircraft);
    }
    if (cockpit.aircraft.efis737) paint.scale(0.75 * cockpit.handover.ehsiScale);

    // On the approach rose the flag belongs to the glideslope scale's pointer, which an unaligned
    // reference takes away. A card that shows another approach mode flags the failure alone.
    const std::string& mode = cockpit.display.efis.ndModeName;
    const bool approachRose = mode.empty() || mode == "AC";
    if (approachRose) drawGlideslope(scene, needles);
    const bool flagShown = cockpit.systems.irsAligned() || !approachRose;
    if (flagShown && cockpit.display.efis.mode() == NdMode::Approach &&
        cockpit.nav.glideslopeFailed()) {
        drawGlideslopeFlag(paint, {146, 0});
    }
    if (cockpit.systems.irsAligned()) {
        drawIndications(scene, memory, needles);
    } else {
        paint.Mygllinewidth(2);
        drawCard(paint, cockpit.flight.magHeading);
    }
}

}  // namespace

void crtNDRose(Scene& scene, NdMemory& memory, Point centre) {
    const auto placed = scene.paint.translated(centre);
    drawRose(scene, memory);
    // Over the whole display, at the size of the layer under the rose, which leaves its dimming to
    // this one, also where the classic style draws the rose smaller.
    DoDimmer(scene, DimmedDisplay::Nd);
}

}  // namespace zar
