// The 787-style screen: several displays side by side on one panel of 800 by 600 units.

#include <array>

#include "zar/eicas/info_787.h"
#include "zar/frame/displays.h"
#include "zar/nd/centred_map.h"
#include "zar/nd/expanded_map.h"
#include "zar/nd/information_layer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kScreen = Rect::between({-400, -300}, {400, 300});
constexpr double kFrameWidth = 7;

/// The primary display's pane leaves a column on one side, and the map's pane below it.
constexpr double kColumnEdge = 133;
constexpr double kPrimaryBottom = -66;
/// The lower edge of the expanded map.
constexpr double kMapBottom = -120;

/// The values of `fKeySelect`.
enum Arrangement { kPrimaryRight = 1, kMapAndEngines = 2, kMapOnly = 3, kPrimaryLeft = 4 };

/// The window is maximised, so it has the shape of the monitor.
void chooseView(DisplayState& display, const Rect& window) {
    const bool tall = window.height / window.width > 0.72;
    display.viewOffsetY = tall ? -100 : -235;
    display.viewDistance = tall ? -400 : -530;
}

/// Hides what the displays drew beyond the screen.
void coverSurroundings(Painter& paint) {
    paint.scissorreset();
    paint.glDefaultColor();
    paint.fillRect({-1000, -900}, {kScreen.left, 900});
    paint.fillRect({kScreen.right(), -900}, {1000, 900});
    paint.fillRect({kScreen.left, kScreen.top()}, {kScreen.right(), 1000});
    paint.fillRect({kScreen.left, -1000}, {kScreen.right(), kScreen.bottom});
}

/// In the colour in force.
void drawRules(Painter& paint, Points ends) {
    paint.scissorreset();
    paint.Mygllinewidth(kFrameWidth);
    paint.lines(ends);
}

void drawDividers(Painter& paint, Points ends) {
    paint.glLightGrey();
    drawRules(paint, ends);
}

/// From the centre of a map's arc to that of the texts around it.
constexpr Point kToInformation{0, 100};

void drawExpandedMap(Displays& displays, double scale, Point arcCentre, InfoForm form) {
    displays.LoadNavaids();
    const auto enlarged = displays.scene.paint.scaled(scale);
    const Scope clipFrame = displays.scene.paint.clipFrame();
    crtNDMapArc(displays.scene, displays.memory.nd, arcCentre);
    crtNDInfoMap(displays.scene, displays.memory.nd, arcCentre + kToInformation, form);
}

/// Only the map on the right has its texts.
void drawCentredMap(Displays& displays, int side) {
    const Point arcCentre{110 * side, -320};
    const auto enlarged = displays.scene.paint.scaled(1.2);
    const Scope clipFrame = displays.scene.paint.clipFrame();
    crtNDMapCtr(displays.scene, displays.memory.nd, arcCentre);
    if (side < 0) return;
    crtNDInfoMap(displays.scene, displays.memory.nd, arcCentre + kToInformation, InfoForm::Compact);
}

/// `side` is 1 for the primary display on the right, -1 on the left.
void drawPrimaryAboveMap(Displays& displays, int side) {
    Painter& paint = displays.scene.paint;
    const double edge = -side * kColumnEdge;
    const double farSide = side * kScreen.right();

    displays.crtZAR({side * kColumnEdge, 110});
    coverSurroundings(paint);
    paint.fillRect({-farSide, kScreen.bottom}, {edge, kScreen.top()});
    paint.fillRect({edge, kScreen.bottom}, {farSide, kPrimaryBottom});
    drawCentredMap(displays, side);

    const std::array<Point, 4> dividers{{{edge, kPrimaryBottom},
                                         {farSide, kPrimaryBottom},
                                         {edge, kScreen.top()},
                                         {edge, kScreen.bottom}}};
    if (side > 0) {
        drawDividers(paint, dividers);
        return Info787(displays.scene, {0, 60});
    }
    // On the left the panel comes between the grey and the dividers: they take its last colour,
    // white, and lie over its edge.
    Info787(displays.scene, {533, 60});
    drawRules(paint, dividers);
}

void drawMapAndEngines(Displays& displays) {
    Painter& paint = displays.scene.paint;
    // The compact layer reaches 60 units further out on both sides than the whole one: at 1.3, as
    // the arrangement has it, the speeds and the wind lie beyond the screen's edge and the map
    // crosses the divider. At 0.9 all of it fits the pane.
    drawExpandedMap(displays, 0.9, {-220, -50}, InfoForm::Compact);
    {
        // At the engines' own scale, whatever the layout drawn before this screen left.
        displays.scene.cockpit.handover.zarEicasScale = 1;
        const auto enlarged = paint.scaled(1.3);
        displays.crtEngine({155, 90}, EicasUnit::Upper);
        crtFlapsGauge(displays.scene, displays.memory.standby.gauges, {{210, -70}, 0.4},
                      GaugePlacement::Adjusted, GaugeSwitch::ForcedOn);
    }
    coverSurroundings(paint);
    drawDividers(
        paint,
        {{0, kScreen.top()}, {0, kScreen.bottom}, {0, kMapBottom}, {kScreen.left, kMapBottom}});
}

void drawMapOnly(Displays& displays) {
    Painter& paint = displays.scene.paint;
    drawExpandedMap(displays, 1.2, {0, -50}, InfoForm::Whole);
    coverSurroundings(paint);
    drawDividers(paint, {{kScreen.left, kMapBottom}, {kScreen.right(), kMapBottom}});
}

}  // namespace

void Displays::Proc787() {
    Painter& paint = scene.paint;
    DisplayState& display = scene.cockpit.display;
    // The screen takes the place of every layout, the six displays' too: their selectors and
    // flight director switches no longer choose what the primary display and the map show.
    display.expandedF6Active = false;
    chooseView(display, paint.window());
    paint.translate({0, display.viewOffsetY}, display.viewDistance);

    paint.scissorreset();
    paint.glDarkGrey();
    paint.Mygllinewidth(kFrameWidth);
    paint.glBoxWH(kScreen);

    switch (display.fKeySelect) {
        case kPrimaryRight: return drawPrimaryAboveMap(*this, 1);
        case kMapAndEngines: return drawMapAndEngines(*this);
        case kMapOnly: return drawMapOnly(*this);
        case kPrimaryLeft: return drawPrimaryAboveMap(*this, -1);
        default: return coverSurroundings(paint);
    }
}

}  // namespace zar
