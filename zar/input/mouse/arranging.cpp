#include "zar/input/mouse/arranging.h"

#include <cmath>
#include <optional>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/frame/layout_view.h"
#include "zar/panels/control_panel.h"
#include "zar/panels/pointer.h"
#include "zar/standby/flaps_gauge.h"

namespace zar {
namespace {

/// A direction on the screen as the turned layout has it.
constexpr Point unturned(Point p, Rotation rotation) {
    switch (rotation) {
        case Rotation::Left: return {p.y, -p.x};
        case Rotation::Right: return {-p.y, p.x};
        case Rotation::Half: return -p;
        default: return p;
    }
}

Point pointerInView(const Scene& scene, int layout) {
    const Cockpit& cockpit = scene.cockpit;
    const View view = viewOf(cockpit.layout.view(layout), cockpit.program.windowMaximised);
    return unturned(underPointer(scene, view.shift, view.depth), cockpit.settings.rotation);
}

Point centreOf(const LayoutState& layout, int id) {
    const ElementPlacement& element = layout.element(id);
    if (id < elCaptainZAR) return {element.instrX, element.instrY};
    const bool eicas = id == elUpperEICAS || id == elLowerEICAS;
    return Point{element.PosX, element.PosY} + (eicas ? Point{250, -320} : Point{});
}

/// Elements `first` to `last`, in the order in which they win a tie.
struct Search {
    int first;
    int last;
    double reach;
};

constexpr Search kClassicPanel{elPanel767, elChrono767, 100};
constexpr Search kChronometer{elChronometer, elChronometer, 100};
constexpr Search kStandbyBesideEicas{elStandbyHorizon, kGearLightsElement, 100};
constexpr Search kStandbyAlone{elStandbyHorizon, elTrimGauge, 50};
constexpr Search kSixDisplays{elFirstOfficerZAR, elCaptainZAR, 600};
constexpr Search kGearLever{elGraphicalUserControls, elGraphicalUserControls, 200};

std::optional<int> nearestElement(const LayoutState& layout, const Search& search, Point pointer) {
    std::optional<int> found;
    double best = search.reach;
    const int step = search.last < search.first ? -1 : 1;
    for (int id = search.first; id != search.last + step; id += step) {
        const Point centre = centreOf(layout, id);
        const bool neverDrawn = id <= elChronometer && centre.x == 0;
        const double distance = std::hypot(pointer.x - centre.x, pointer.y - centre.y);
        if (neverDrawn || !(distance < best)) continue;
        best = distance;
        found = id;
    }
    return found;
}

void shift(int& x, int& y, Point by) {
    x = nearest(x + by.x);
    y = nearest(y + by.y);
}

void shift(double& x, double& y, Point by) {
    x += by.x;
    y += by.y;
}

/// `travel` is in pixels, +y up.
void moveSelection(Cockpit& cockpit, Point travel) {
    constexpr double kUnitsPerPixel = 1.3;
    const int id = cockpit.input.selectedElement;
    const Point inLayout = unturned(travel, cockpit.settings.rotation);

    if (within(id, 1, kLastLayout)) {
        LayoutView& stored = cockpit.layout.view(id);
        const View view = viewOf(stored, cockpit.program.windowMaximised);
        setView(stored, cockpit.program.windowMaximised, {view.shift + travel, view.depth});
    } else if (within(id, elStandbyHorizon, elTrimGauge)) {
        StandbyPlacement& instrument = cockpit.layout.standbyOf(id);
        shift(instrument.standbyX, instrument.standbyY, inLayout * kUnitsPerPixel);
    } else if (id == kControlPanelElement) {
        shift(cockpit.settings.controlsX, cockpit.settings.controlsY, travel * 1.2);
    } else if (within(id, elPanel767, 29) || within(id, 41, kLastElement)) {
        ElementPlacement& element = cockpit.layout.element(id);
        const bool panel = within(id, elGraphicalUserControls, 89);
        shift(element.PosX, element.PosY, inLayout * (panel ? 1 : kUnitsPerPixel));
    }
}

}  // namespace

Point pointerInLayout(const Scene& scene) {
    const DisplayState& display = scene.cockpit.display;
    if (!display.display787) return pointerInView(scene, display.displayMode);
    return underPointer(scene, {0, display.viewOffsetY}, display.viewDistance);
}

int elementUnderPointer(const Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const int layout = cockpit.display.displayMode;
    const Point pointer{cockpit.input.mouseX, cockpit.input.mouseY};

    int choice = layout <= kLastLayout ? layout : elNone;
    const auto prefer = [&](const Search& search, Point from) {
        choice = nearestElement(cockpit.layout, search, from).value_or(choice);
    };
    const bool roomForClock =
        layout == kLayoutZar || layout == kLayoutZarNd || layout == kLayoutOverview;

    if (layout == kLayoutZar && cockpit.aircraft.efis767) prefer(kClassicPanel, pointer);
    if (layout == kLayoutEicas) prefer(kStandbyBesideEicas, pointerInView(scene, kLayoutStandby));
    if (layout == kLayoutOverview && cockpit.display.expandedF6Active)
        prefer(kSixDisplays, pointer);
    if (layout == kLayoutStandby) prefer(kStandbyAlone, pointer);
    if (roomForClock && cockpit.settings.showChrono) prefer(kChronometer, pointer);
    if (cockpit.layout.element(elGraphicalUserControls).Active) prefer(kGearLever, pointer);
    return choice;
}

void beginDrag(InputState& input, int element) {
    input.selectedElement = element;
    input.dragActive = true;
    input.dragAnchorX = 0;
}

void dragTo(Scene& scene, Point pixel) {
    InputState& input = scene.cockpit.input;
    Settings& settings = scene.cockpit.settings;
    input.selectionShownSince.set(scene.clock.now());

    const Point travel{pixel.x - input.dragAnchorX, input.dragAnchorY - pixel.y};
    const bool anchored = input.dragAnchorX != 0;
    input.dragAnchorX = pixel.x;
    input.dragAnchorY = pixel.y;

    if (!anchored) return;
    if (input.menuOpen) return shift(settings.menuX, settings.menuY, travel);
    moveSelection(scene.cockpit, travel);
}

}  // namespace zar
