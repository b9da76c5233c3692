// What a navigation display's place shows: that display, or the one that its selector names.

#include "zar/base/rounding.h"
#include "zar/frame/classic_panels.h"
#include "zar/frame/displays.h"
#include "zar/frame/overview_page.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/navigation_display.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// From the centre of the place to the origin of an engine display in it.
constexpr Point kToEngines{20, 40};

/// Does what is due whatever the place shows. False when it is to stay empty.
bool preparePlace(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    if (cockpit.display.instrumentsSuppressed()) return false;
    selectNdSources(cockpit);
    if (cockpit.settings.osaC) return false;

    const double stretch = cockpit.settings.stretchNDYAxis;
    if (stretch > 0) displays.scene.paint.scale(1, stretch);
    exchangePlanCentre(displays.scene, displays.memory.nd);
    return true;
}

void drawNdOrOverview(Displays& displays, Point centre) {
    Scene& scene = displays.scene;
    if (!scene.cockpit.display.testModeOn) return crtNDMainProc(scene, displays.memory.nd, centre);
    crtTestMode(scene, centre, scene.navData.navaidList.records().size());
}

/// Two round instruments and a small navigation display, with a line between them.
void drawClassicGroup(Displays& displays, Point centre) {
    Cockpit& cockpit = displays.scene.cockpit;
    Painter& paint = displays.scene.paint;
    const int inboard = cockpit.display.captainSide ? 1 : -1;

    paint.scissorreset();
    draw737BesideNd(displays, centre);
    paint.Mygllinewidth(1);
    paint.glWhite();
    paint.glLine(centre + Point{-31 * inboard, 170}, centre + Point{-31 * inboard, -150});

    cockpit.handover.ehsiScale = 0.78;
    drawNdOrOverview(displays, centre + Point{69 * inboard, 5});
}

void drawNd(Displays& displays, Point centre) {
    Cockpit& cockpit = displays.scene.cockpit;
    if (!ndPowered(cockpit)) return;
    displays.scene.paint.glWhite();
    if (cockpit.aircraft.efis737) return drawClassicGroup(displays, centre);

    const double callersScale = cockpit.handover.ehsiScale;
    drawNdOrOverview(displays, centre);
    cockpit.handover.ehsiScale = callersScale;
}

/// How the operator has placed the display that this side's selector names.
SubItemOffset selectedOffset(const Cockpit& cockpit, std::size_t selector) {
    const ElementId id = cockpit.display.captainSide ? elCaptainND : elFirstOfficerND;
    return cockpit.layout.element(id).Plus[selector];
}

/// Takes the window's stretch off, which would make the dials oval. Returns the new centre.
Point unstretch(Scene& scene, Point centre) {
    const double stretch = scene.cockpit.settings.stretchYAxis;
    if (stretch == 1 || stretch == 0) return centre;
    scene.paint.scale(1, 1 / stretch);
    return {centre.x, centre.y * stretch + 40};
}

void drawUpperEicasInstead(Displays& displays, Point place) {
    Cockpit& cockpit = displays.scene.cockpit;
    const SubItemOffset offset = selectedOffset(cockpit, display_selector::kUpperEicas);
    const Point origin = unstretch(displays.scene, place) + kToEngines;
    cockpit.handover.zarEicasScale = offset.z + 1.12;

    if (cockpit.settings.engineGaugesRound) {
        const Point moved = origin + Point{offset.x, offset.y};
        displays.crtEngine(moved, EicasUnit::Upper);
        displays.crtContrA(moved + Point{65, -80});
    } else {
        cockpit.handover.lowerEngineRequest = true;
        cockpit.display.lowerEicasPage = kSecondaryEnginePage;
        cockpit.display.enginePageName.clear();
        displays.SelectEnginePages();
        displays.crtEngineV(origin);
        cockpit.handover.lowerEngineRequest = false;
    }
}

void drawLowerPageInstead(Displays& displays, Point place) {
    const SubItemOffset offset =
        selectedOffset(displays.scene.cockpit, display_selector::kLowerEicas);
    const Point origin = unstretch(displays.scene, place) + kToEngines + Point{offset.x, offset.y};
    displays.DoLowerEngine({nearest(origin.x), nearest(origin.y)}, true);
}

void drawPlace(Displays& displays, Point origin, bool onLowerDisplay) {
    const DisplayState& display = displays.scene.cockpit.display;
    if (!display.expandedF6Active || onLowerDisplay) return drawNd(displays, origin);
    switch (display.displaySelector()) {
        case display_selector::kBlank: return;
        case display_selector::kPrimary: return displays.crtZAR(origin + Point{-15, 10}, true);
        case display_selector::kUpperEicas: return drawUpperEicasInstead(displays, origin);
        case display_selector::kLowerEicas: return drawLowerPageInstead(displays, origin);
        default: return drawNd(displays, origin);
    }
}

}  // namespace

void Displays::crtNDMain(Point origin, bool onLowerDisplay) {
    const auto stretched = crtNDMainStretched(origin, onLowerDisplay);
}

Placement Displays::crtNDMainStretched(Point origin, bool onLowerDisplay) {
    auto saved = scene.paint.saved();
    if (!preparePlace(*this)) return saved;
    const Scope clipFrame = scene.paint.clipFrame();
    drawPlace(*this, origin, onLowerDisplay);
    return saved;
}

void Displays::ndInClassicPanel(Point origin) {
    const auto saved = scene.paint.saved();
    if (!preparePlace(*this)) return;
    // Put in the display's place, the panel would hold itself in its own map again and again.
    if (scene.cockpit.display.displaySelector() == display_selector::kPrimary) {
        return drawNd(*this, origin);
    }
    drawPlace(*this, origin, false);
}

}  // namespace zar
