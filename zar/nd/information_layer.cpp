#include "zar/nd/information_layer.h"

#include <algorithm>

#include "zar/artwork/builders.h"
#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/overlays.h"
#include "zar/nd/annunciations.h"
#include "zar/nd/data_blocks.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/nd/vertical_situation.h"
#include "zar/nd/wind_block.h"

namespace zar {
namespace {

// How the blocks at the top move in the compact form.
constexpr Point kCompactLeft{-60, -20};
constexpr Point kCompactRight{60, -20};

/// Beside shifted tapes the layer stands this much lower.
constexpr double kTapeOffset = 20;

/// The mode for which the layer is laid out.
struct Arrangement {
    std::string workMode;
    bool compact;

    NdMode mode() const {
        return workMode.empty() ? NdMode::Unnamed : static_cast<NdMode>(workMode.front());
    }
    bool expanded() const { return workMode.ends_with('A'); }
    bool hasHeading() const { return workMode != "PC"; }
    bool hasMap() const { return mode() == NdMode::Map || mode() == NdMode::Unnamed; }
    bool hasRose() const { return workMode.ends_with('C') && mode() != NdMode::Plan; }
    Point leftShift() const { return compact ? kCompactLeft : Point{}; }
};

Arrangement arrangementOf(const Cockpit& cockpit, InfoForm form) {
    const EfisState& efis = cockpit.display.efis;
    if (form == InfoForm::Compact) return {"MC", true};
    const bool ringsOnly = cockpit.settings.planCtrOnly && efis.mode() == NdMode::Plan;
    return {ringsOnly ? "PC" : efis.ndModeName, false};
}

/// A radial that drops to 0 for a frame would make its pointer jump.
void holdSecondRadial(Cockpit& cockpit, double& nav2BearingHeld) {
    if (!cockpit.link.connected) return;
    double& radial = cockpit.nav.nav2BearingCalc;
    if (radial == 0) radial = nav2BearingHeld;
    nav2BearingHeld = radial;
}

void drawPositionFlags(Scene& scene, const Arrangement& arrangement) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    paint.glAmber();
    paint.Mygllinewidth(2);
    if (cockpit.flight.latitude == 0 || !cockpit.link.connected) {
        paint.glBox({-32, 33}, {33, 46});
        paint.glText("NO POS", {-20, 35}, 15);
    }
    if (!cockpit.systems.irsAligned()) {
        const auto placed = paint.translated({0, arrangement.expanded() ? -50 : 0});
        paint.Mygllinewidth(2);
        paint.glBox({-16, 31}, {17, 50});
        paint.glText("MAP", {-12, 35}, 18);
    }
}

/// Shown once, for a minute.
void drawNoFmcFlag(Scene& scene, Stamp& noFmcStartTime) {
    const Cockpit& cockpit = scene.cockpit;
    const bool missed = cockpit.settings.aircraftType == "cdu" && !cockpit.autopilot.cduRunning();
    if (!missed || cockpit.link.netDirMissing) return;
    if (!noFmcStartTime.isSet()) noFmcStartTime.set(scene.clock.now());
    if (!noFmcStartTime.within(60, scene.clock.now())) return;

    Painter& paint = scene.paint;
    const auto placed = paint.translated({cockpit.aircraft.efis737 ? -20 : 0, 0});
    paint.myglColor5f({1, 0, 0});
    paint.Mygllinewidth(2);
    paint.glBox({118, -112}, {151, -101});
    paint.glText("NO FMC", {120, -110}, 10);
}

constexpr double kLeastSpeed = 2;  // kt

std::string speedText(double knots) { return PadFormat(std::min(knots, 999.0), "  0"); }

void drawClassicSpeeds(Painter& paint, const SimFlightData& flight) {
    const bool moving = flight.groundSpeed > kLeastSpeed;
    paint.glWhite();
    paint.glText("TAS", {-114, 185}, 12);
    paint.glText("GS", {85, 185}, 12);
    paint.glText(moving ? speedText(flight.groundSpeed) : "---", {105, 185}, 16);
    paint.glText(moving ? speedText(flight.tas) : "---", {moving ? -89 : -88, 185}, 16);
}

void placeEmbeddedSpeeds(Painter& paint, const Cockpit& cockpit) {
    if (cockpit.display.ndScissorScale != 0) paint.translate({50, 25});
    if (cockpit.input.dragScale == 0) return paint.translate({-70, -50});
    paint.scale(1 / 1.5);
    paint.translate({-70, 70});
}

void drawSpeeds(Scene& scene, const Arrangement& arrangement) {
    const Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    Painter& paint = scene.paint;
    if (cockpit.aircraft.efis737) return drawClassicSpeeds(paint, flight);

    const bool embedded = cockpit.handover.ndEmbeddedInZar;
    const auto placed = paint.translated(arrangement.leftShift());
    if (!embedded) paint.call(List::SpeedCaptions);
    if (!cockpit.systems.irsAligned()) return;

    paint.glWhite();
    if (embedded) {
        placeEmbeddedSpeeds(paint, cockpit);
        paint.glText("GS", {-154, 170}, 16);
        paint.glText("TAS", {-111, 170}, 16);
    }
    paint.glText(speedText(flight.groundSpeed), {embedded ? -138 : -135, 170}, 16);
    paint.glText(flight.tas > kLeastSpeed ? speedText(flight.tas) : "---", {-88, 170}, 16);
}

/// The heading stands just above the compass, and a rose ends lower than the arc.
double headerLift(const Cockpit& cockpit, const Arrangement& arrangement) {
    const NdFormat format = cockpit.display.efis.ndFormat;
    const bool planStepped = format == NdFormat::Centred && cockpit.map.routeListState != 0;
    const bool overArc = arrangement.mode() == NdMode::Unnamed
                             ? format == NdFormat::Expanded || planStepped
                             : arrangement.expanded() || cockpit.handover.ndTapeShifted();
    const double lift = overArc ? 0 : -20;
    if (!cockpit.aircraft.efis737) return lift;

    // The classic panel draws each form at a scale of its own.
    if (arrangement.expanded()) return lift - (cockpit.settings.arc45 ? 20 : 29);
    return lift - (arrangement.mode() == NdMode::Map ? 15 : 20);
}

void drawHeadingLabels(Scene& scene, bool headingUp) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    selectWhite(paint, 2);
    paint.strip({{-15, 179}, {-15, 168}, {15, 168}, {15, 179}});

    const bool embedded = cockpit.handover.ndEmbeddedInZar;
    const double size = embedded ? 14 : 12;
    const std::string_view north = cockpit.display.trueNorthReference() ? "TRU" : "MAG";
    paint.glGreen();
    paint.glText(headingUp ? "HDG" : "TRK", {-38, 170}, size);
    paint.glText(embedded || cockpit.aircraft.efis737 ? north.substr(0, 1) : north, {18, 170},
                 size);
}

void drawHeading(Scene& scene, const Arrangement& arrangement) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool headingUp = cockpit.settings.ndMapHDG || isRadioMode(cockpit.display.efis.mode());
    const int degrees = nearest(FixAngle(orientationOf(cockpit, headingUp).cardAngle)) % 360;

    const auto lifted = paint.translated({0, headerLift(cockpit, arrangement)});
    if (!arrangement.compact) drawHeadingLabels(scene, headingUp);
    paint.glWhite();
    paint.glText(cockpit.systems.irsAligned() ? formatNumber(degrees, "000") : "---", {-11, 170},
                 16);
}

void drawRadioAndWaypoint(Scene& scene, const Arrangement& arrangement) {
    const bool station = isRadioMode(arrangement.mode()) && !scene.cockpit.handover.ndEmbeddedInZar;
    if (station) drawStationBlock(scene);
    clearNeedleBlocks(scene.paint);
    if (!station) drawActiveWaypoint(scene, arrangement.compact ? kCompactRight : Point{});
    drawNeedleBlocks(scene);
}

Point windOffset(const Cockpit& cockpit) {
    Point offset = {0, cockpit.handover.ndTapeShifted() ? -kTapeOffset : 0};
    if (cockpit.aircraft.efis737) offset = {36, -333};
    if (cockpit.handover.ndEmbeddedInZar) offset.y = 4;
    return offset;
}

void drawLeftColumn(Scene& scene, const Arrangement& arrangement) {
    const Cockpit& cockpit = scene.cockpit;
    const auto placed = scene.paint.translated(arrangement.leftShift());
    if (cockpit.handover.ndEmbeddedInZar) drawMarkedWaypoint(scene);

    scene.paint.translate(windOffset(cockpit));
    if (cockpit.aircraft.efis737 && !isRadioMode(arrangement.mode())) {
        drawActiveWaypoint(scene, {-40, 330});
    }
    drawWindOrAlignment(scene);
}

void drawTexts(Scene& scene, NdMemory& memory, const Arrangement& arrangement) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool classic = cockpit.aircraft.efis737;
    const bool aligned = cockpit.systems.irsAligned();
    const double tapeOffset = cockpit.handover.ndTapeShifted() ? kTapeOffset : 0;

    const auto placed =
        paint.translated({0, -tapeOffset}).scaled(classic ? cockpit.handover.ehsiScale : 1);
    drawPositionFlags(scene, arrangement);
    drawNoFmcFlag(scene, memory.noFmcStartTime);
    drawSpeeds(scene, arrangement);
    if (arrangement.hasHeading()) drawHeading(scene, arrangement);
    if (!classic && aligned) {
        paint.translate({0, tapeOffset});
        drawRadioAndWaypoint(scene, arrangement);
    }
    drawLeftColumn(scene, arrangement);
    if (aligned && !arrangement.compact && arrangement.hasMap()) {
        drawMapLabels(scene, memory.traffic);
    }
}

void drawRoseTicks(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const bool wanted = cockpit.settings.tick45Degree || cockpit.handover.ndEmbeddedInZar;
    if (!wanted || cockpit.aircraft.efis737) return;
    selectWhite(scene.paint, 2);
    drawTicks(scene.paint, steps(45, 315, 45), 136, 149);
}

}  // namespace

void crtNDInfoMap(Scene& scene, NdMemory& memory, Point centre, InfoForm form, InfoDimmer dimmer) {
    Cockpit& cockpit = scene.cockpit;
    const Arrangement arrangement = arrangementOf(cockpit, form);
    holdSecondRadial(cockpit, memory.nav2BearingHeld);

    const auto placed = scene.paint.translated(centre);
    drawTexts(scene, memory, arrangement);
    if (cockpit.systems.irsAligned() && !arrangement.compact) {
        if (arrangement.hasRose()) drawRoseTicks(scene);
        drawWindArrow(scene);
    }
    drawVerticalSituation(scene, centre);
    drawTrafficAlert(scene);
    drawFmcStatus(scene);
    if (dimmer == InfoDimmer::Own) DoDimmer(scene, DimmedDisplay::Nd);
}

}  // namespace zar
