#include "zar/frame/six_displays.h"

#include <utility>

#include "zar/base/rounding.h"
#include "zar/draw/bezel.h"
#include "zar/draw/overlays.h"
#include "zar/frame/layout_defaults.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/layouts.h"

namespace zar {
namespace {

constexpr int kDefaultRange = 80;  // NM

/// From the position of an EICAS element to the origin of its engine display.
constexpr Point kToEngines = {250, -300};
constexpr Point kToEicasBezel = {235, -340};

/// One of the six. Its zoom scales its position as well as its size.
struct Slot {
    ElementId id;
    Point at;
    double zoom;
    bool hidden;
};

Slot slotOf(const Cockpit& cockpit, ElementId id) {
    const ElementPlacement element = sixDisplayPlacement(cockpit.layout, id);
    return {id, {element.PosX, element.PosY}, element.Zoom, element.Hide};
}

bool firstOfficersSideShown(const LayoutState& layout) {
    return !layout.element(elFirstOfficerND).Hide || !layout.element(elFirstOfficerZAR).Hide;
}

/// Takes what a pilot selects when one control panel drives both sides.
void shareSelections(const EfisState& from, EfisState& to) {
    to.ndModeName = from.ndModeName;
    to.ndRange = from.ndRange;
    to.efisOption = from.efisOption;
    to.efisSwitchBits = from.efisSwitchBits;
    to.terrainShown = from.terrainShown;
    to.vorAdfSel1 = from.vorAdfSel1;
    to.vorAdfSel2 = from.vorAdfSel2;
}

void followPanelSource(DisplayState& display) {
    if (display.contPanelSource == PanelSource::FirstOfficer) {
        shareSelections(display.efisSaved2, display.efisSaved);
        display.efis.efisSwitchBits = display.efisSaved2.efisSwitchBits;
    } else if (display.contPanelSource == PanelSource::Captain) {
        shareSelections(display.efisSaved, display.efisSaved2);
    }
}

/// Unless a key has saved the captain's selections already, both sides start from the window's, the
/// first time the six displays are drawn. Only then: later a format 0 is the captain's own, his
/// rose, or the window's from before its ND was first drawn.
void seedSides(DisplayState& display) {
    if (display.efisSaved.ndFormat != NdFormat::Vor) return;
    display.efisSaved = display.efis;
    display.efisSaved2 = display.efis;
}

/// Makes one side's selections those that the drawers read. There is one traffic system, so its
/// mode stays.
void loadSide(DisplayState& display, bool captain) {
    EfisState& side = captain ? display.efisSaved : display.efisSaved2;
    if (side.ndRange == 0) side.ndRange = kDefaultRange;

    const TcasMode tcasMode = display.efis.tcasMode;
    display.efis = side;
    display.efis.tcasMode = tcasMode;
    display.routeDataShown = side.switchedOn(efis_switch::kRouteData);
    display.routeDataByKey = false;
    display.captainSide = captain;
}

void drawSelection(Scene& scene, const Slot& slot, Point offset, double halfSide,
                   std::string_view caption) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.input.selectedElement == slot.id || cockpit.display.allElementBoxesShown) {
        glSelectBox(scene, slot.at + offset, halfSide, caption, SelectBox::Always);
    }
}

void drawPrimary(Displays& displays, ElementId id) {
    Scene& scene = displays.scene;
    DisplayState& display = scene.cockpit.display;
    const Slot slot = slotOf(scene.cockpit, id);
    if (slot.hidden) return;

    const bool captain = id == elCaptainZAR;
    display.minimums = captain ? display.captainMinimums : display.foMinimums;
    display.minimums2 = captain ? display.captainMinimums2 : display.foMinimums2;

    const auto zoomed = scene.paint.scaled(slot.zoom);
    const Point origin = {nearest(slot.at.x), slot.at.y};
    doBitmapXY(scene, origin + Point{captain ? 17 : 14, -5}, 1);
    displays.crtZAR(origin);
    drawSelection(scene, slot, {20, 0}, 200, captain ? "CAPTAIN ZAR" : "F/O ZAR");
}

/// The displays that a selector puts in the ND's place are larger than it.
constexpr double kSelectedDisplayScale = 0.9;

void drawNdBezel(Scene& scene, const Slot& slot) {
    const auto zoomed = scene.paint.scaled(slot.zoom);
    doBitmapXY(scene, slot.at, 0.92);
}

void drawCaptainsNd(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;
    const Slot slot = slotOf(cockpit, elCaptainND);
    if (slot.hidden) return;
    drawNdBezel(scene, slot);

    const auto zoomed = scene.paint.scaled(slot.zoom);
    switch (cockpit.display.displaySelector()) {
        case display_selector::kPrimary:
            scene.paint.scale(kSelectedDisplayScale);
            return displays.crtNDMain(slot.at * (1 / kSelectedDisplayScale));
        case display_selector::kUpperEicas:
            cockpit.handover.ndGroupScale = kSelectedDisplayScale;
            scene.paint.scale(kSelectedDisplayScale);
            displays.crtNDMain(slot.at - Point{90, 60});
            cockpit.handover.ndGroupScale = 1;
            return;
        default:
            cockpit.handover.ndGroupScale = 1;
            const auto stretched = displays.crtNDMainStretched(slot.at - Point{20, 0});
            return drawSelection(scene, slot, {-20, 20}, 160, "CAPTAIN ND");
    }
}

void drawFirstOfficersNd(Displays& displays) {
    Scene& scene = displays.scene;
    const Cockpit& cockpit = scene.cockpit;
    const Slot slot = slotOf(cockpit, elFirstOfficerND);
    if (slot.hidden) return;
    drawNdBezel(scene, slot);

    const bool primary = cockpit.display.displaySelector() == display_selector::kPrimary;
    const double scale = primary ? kSelectedDisplayScale : cockpit.handover.ndGroupScale;
    const auto zoomed = scene.paint.scaled(slot.zoom * scale);
    const auto stretched = displays.crtNDMainStretched(primary ? slot.at * (1 / scale) : slot.at);
    drawSelection(scene, slot, {0, 20}, 170, "F/O ND");
}

void drawUpperEicasIn(Displays& displays, const Slot& slot) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;

    doBitmapXY(scene, slot.at + kToEicasBezel, 1);
    cockpit.handover.zarEicasScale = 1.12;
    if (!cockpit.settings.engineGaugesRound) {
        cockpit.handover.lowerEngineRequest = false;
        cockpit.display.lowerEicasPage = -1;
        cockpit.display.enginePageName.clear();
    }
    displays.upperEicas(slot.at + kToEngines);
    drawSelection(scene, slot, {240, -330}, 180, "UPPER EICAS");
}

void drawLowerPageIn(Displays& displays, const Slot& slot) {
    Scene& scene = displays.scene;
    DisplayState& display = scene.cockpit.display;

    doBitmapXY(scene, slot.at + kToEicasBezel, 1);
    if (display.lowerSynopticPage == 0) {
        displays.DoLowerEngine(slot.at + kToEngines, false);
    } else {
        const auto enlarged = scene.paint.scaled(1.1);
        const int upperPage = display.lowerEicasPage;
        const Point origin = slot.at + Point{250, -290};
        display.enginePageIndex = display.lowerSynopticPage;
        {
            // The 737's information panel stands where it does on the EICAS layout's page, not
            // over the captain's altitude tape.
            const auto placed = scene.paint.translated(origin);
            displays.SelectEnginePages();
        }
        displays.crtEngine(origin, EicasUnit::Upper);
        display.lowerEicasPage = upperPage;
    }
    drawSelection(scene, slot, {240, -330}, 180, "LOWER EICAS");
    display.enginePageName.clear();
}

void drawUpperEicas(Displays& displays) {
    const Slot slot = slotOf(displays.scene.cockpit, elUpperEICAS);
    if (slot.hidden) return;
    const auto zoomed = displays.scene.paint.scaled(slot.zoom);
    drawUpperEicasIn(displays, slot);
}

void drawLowerDisplay(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;
    const Slot slot = slotOf(cockpit, elLowerEICAS);
    if (slot.hidden) return;

    const auto zoomed = scene.paint.scaled(slot.zoom);
    switch (cockpit.display.lowerDisplaySource) {
        case LowerDisplay::Nd:
            doBitmapXY(scene, slot.at + kToEicasBezel, 1);
            cockpit.handover.ndInLowerPane = true;
            displays.crtNDMain(slot.at + Point{230, -340}, true);
            cockpit.handover.ndInLowerPane = false;
            break;
        case LowerDisplay::UpperEicas: drawUpperEicasIn(displays, slot); break;
        case LowerDisplay::Default:
        case LowerDisplay::EnginePage: drawLowerPageIn(displays, slot); break;
    }
    if (cockpit.layout.standbyShown != 0) {
        drawStandbyOverlay(displays, cockpit.program.windowMaximised);
    }
}

}  // namespace

void SixDisplayLayout::draw(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    DisplayState& display = cockpit.display;
    shown_ = true;

    if (!cockpit.aircraft.efis767) drawChronometerOverlay(displays);
    displays.scene.paint.scissorreset();

    followPanelSource(display);
    const EfisState live = display.efis;
    if (!std::exchange(sidesStarted_, true)) seedSides(display);
    cockpit.settings.useCoPilotOBS = false;

    drawCaptainsSide(displays);
    drawFirstOfficersSide(displays);

    if (!cockpit.layout.element(elFirstOfficerND).Hide) display.efis = live;
    display.captainSide = true;
}

void SixDisplayLayout::leaveIfNotShown(Cockpit& cockpit) {
    const bool wanted = cockpit.display.displayMode == kLayoutOverview &&
                        cockpit.settings.expandedF6 && !cockpit.display.display787;
    if (!wanted && std::exchange(shown_, false)) {
        cockpit.display.captainSide = cockpit.settings.captainSide2;
    }
}

void SixDisplayLayout::drawCaptainsSide(Displays& displays) {
    DisplayState& display = displays.scene.cockpit.display;
    const int mcpFlags = displays.scene.cockpit.autopilot.mcpFlags;

    loadSide(display, true);
    followBaroUnit(display, hasAny(mcpFlags, mcp_flag::kHectopascals));
    display.metricAltShown = hasAny(mcpFlags, mcp_flag::kMetres);

    displays.LoadNavaids();
    drawPrimary(displays, elCaptainZAR);
    drawCaptainsNd(displays);
    drawUpperEicas(displays);
    drawLowerDisplay(displays);
}

void SixDisplayLayout::drawFirstOfficersSide(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    DisplayState& display = cockpit.display;
    const EfisState& side = display.efisSaved2;
    followBaroUnit(display, side.switchedOn(efis_switch::kFirstOfficerHectopascals));
    display.metricAltShown = side.switchedOn(efis_switch::kFirstOfficerMetres);

    // His selections do not stay after the layout unless his ND is shown (which puts the window's
    // own back): a key would save them into the captain's side.
    if (!firstOfficersSideShown(cockpit.layout)) return;
    const EfisState captains = display.efis;
    const bool routeDataShown = display.routeDataShown;
    const bool routeDataByKey = display.routeDataByKey;
    loadSide(display, false);

    const double altitude = std::exchange(cockpit.flight.altitude, cockpit.flight.copilotAlt);
    const bool minimumsReset =
        std::exchange(display.minimumsReset, side.switchedOn(efis_switch::kBaroMinimumsSelected));
    const int minimums = display.minimums;
    const int course = cockpit.nav.nav1Course;

    displays.LoadNavaids();
    drawFirstOfficersNd(displays);
    drawPrimary(displays, elFirstOfficerZAR);

    if (cockpit.layout.element(elFirstOfficerND).Hide) {
        display.efis = captains;
        display.routeDataShown = routeDataShown;
        display.routeDataByKey = routeDataByKey;
    }
    cockpit.flight.altitude = altitude;
    display.minimumsReset = minimumsReset;
    display.minimums = minimums;
    cockpit.nav.nav1Course = course;
}

/// Only a change of the switch is followed, so that the unit can also be chosen by key.
void SixDisplayLayout::followBaroUnit(DisplayState& display, bool hectopascals) {
    if (std::exchange(altReadoutSourceLast_, hectopascals) != hectopascals) {
        display.altReadoutToggle = hectopascals;
    }
}

}  // namespace zar
