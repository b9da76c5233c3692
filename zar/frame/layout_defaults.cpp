#include "zar/frame/layout_defaults.h"

#include <algorithm>

#include "zar/frame/layout_view.h"

namespace zar {
namespace {

struct DefaultViews {
    View maximised;
    View normal;        ///< a depth of 0: the reset leaves this view alone
    double top;         ///< of everything that the layout shows
    double bottom = 0;  ///< likewise, where it lies below the maximised view
};

/// By layout, from 1.
constexpr DefaultViews kViews[kLastLayout] = {
    {{{-10, -90}, -320}, {{-10, -90}, -400}, 250},
    {{{-10, -60}, -300}, {{-10, -90}, -320}, 190},
    {{{60, -40}, -300}, {{-10, -90}, -320}, 190},
    {{{-240, -220}, -460}, {{-250, -240}, -540}, 235},
    {{{-240, -220}, -460}, {{-250, -240}, -540}, 235},
    {{{0, 50}, -1000}, {}, 170},
    {{{-530, 50}, -550}, {{-250, 140}, -600}, 200},
    {{{-240, -220}, -460}, {{-250, -240}, -540}, 235},
    {{{-210, -200}, -460}, {{-250, -240}, -540}, 235},
    {{{-380, 0}, -860}, {}, 130, -945},
};

/// Layout 6 with three displays in place of six. Only a first start uses it.
constexpr DefaultViews kThreeDisplayViews = {{{-235, 50}, -570}, {}, 225};

constexpr double kFourByThree = 0.75;  ///< height over width of the screen the tables are made for

/// The customer's layout 1, with a map below the horizon and the mode control panel above it.
constexpr DefaultViews kCustomerViews = {{{0, -90}, -480}, {}, 310};

struct DefaultBezel {
    int layout;
    int number;
    BezelPart place;
};

constexpr DefaultBezel kBezels[] = {
    {kLayoutZar, 1, {20, 0, 220}},
    {kLayoutNd, 2, {9, -27, 198}},
    {kLayoutEicas, 3, {-14, -25, 186}},
    {kLayoutZarNd, 4, {20, 0, 220}},
    {kLayoutZarNd, 5, {460, 0, 220}},
    {kLayoutNdZar, 4, {20, 0, 220}},
    {kLayoutNdZar, 5, {460, 0, 220}},
    {kLayoutZarEicas, 6, {20, 0, 220}},
    {kLayoutZarEicas, 7, {460, 0, 220}},
    {kLayoutNdEicas, 8, {-10, -20, 220}},
    {kLayoutNdEicas, 9, {430, -20, 220}},
    {kLayoutBothEicas, 10, {580, -20, 190}},
    {kLayoutBothEicas, 11, {580, -400, 190}},
};

struct DefaultElement {
    int id;
    double x = 0;
    double y = 0;
    double zoom = 0;

    void applyTo(ElementPlacement& element) const {
        element.PosX = x;
        element.PosY = y;
        element.Zoom = zoom;
    }
};

constexpr DefaultElement kChronometer[] = {{elChronometer, -30, 210}};

/// Their zooms are added to each instrument's own scale.
constexpr DefaultElement kPanel767[] = {
    {10},
    {elPanel767},
    {elHorizon767},
    {elAirspeed767, 0, 0, 0.035},
    {elAltimeter767, 0, 0, 0.06},
    {elRMI767, 0, 0, 0.16},
    {elND767},
    {elVSI767, -2, 7, 0.09},
    {elRA767},
    {elChrono767},
};

constexpr DefaultElement kSixDisplays[] = {
    {elCaptainZAR, -280, -100, 1},    {elCaptainND, 180, -105, 1},
    {elUpperEICAS, 480, 260, 1},      {elLowerEICAS, 480, -230, 1},
    {elFirstOfficerND, 180, -555, 1}, {elFirstOfficerZAR, -280, -550, 1},
};

constexpr DefaultElement kCustomerPanel[] = {{elArincAutopilot, -200, 200, 1}};

bool neverPlaced(const ElementPlacement& element) {
    return element.PosX == 0 && element.PosY == 0 && element.Zoom == 0;
}

void place(LayoutState& layout, std::span<const DefaultElement> elements) {
    for (const DefaultElement& element : elements) element.applyTo(layout.element(element.id));
}

void placeUnplaced(LayoutState& layout, std::span<const DefaultElement> elements) {
    for (const DefaultElement& element : elements) {
        if (neverPlaced(layout.element(element.id))) element.applyTo(layout.element(element.id));
    }
}

void resetSecondDisplay(LayoutState& layout, int mode, Point maximised, Point normal) {
    PanePlacement& pane = layout.panes[mode - kLayoutZarNd];
    pane.paneOffsetX = static_cast<int>(maximised.x);
    pane.paneOffsetY = static_cast<int>(maximised.y);
    pane.paneOffsetXWin = static_cast<int>(normal.x);
    pane.paneOffsetYWin = static_cast<int>(normal.y);
    layout.view(mode).modeDepth = 44;
    layout.ndEicasOffsetX = 0;
}

void resetEicasPane(LayoutState& layout, int mode, Point maximised, Point normal) {
    PanePlacement& pane = layout.panes[mode - kLayoutOverview];
    pane.panePosX = static_cast<int>(maximised.x);
    pane.panePosY = static_cast<int>(maximised.y);
    pane.panePosXWin = static_cast<int>(normal.x);
    pane.panePosYWin = static_cast<int>(normal.y);
}

void resetStandbyCluster(LayoutState& layout) { layout.standby.fill({}); }

/// Everything of a layout that the state record keeps.
void resetViewsAndPanes(LayoutState& layout, int mode) {
    const DefaultViews& views = kViews[mode - 1];
    setView(layout.view(mode), true, views.maximised);
    if (views.normal.depth != 0) setView(layout.view(mode), false, views.normal);

    for (const DefaultBezel& bezel : kBezels) {
        if (bezel.layout == mode) layout.bezelPart(bezel.number) = bezel.place;
    }

    switch (mode) {
        case kLayoutEicas: return resetStandbyCluster(layout);
        case kLayoutZarNd: return resetSecondDisplay(layout, mode, {-10, 20}, {-20, 48});
        case kLayoutNdZar: return resetSecondDisplay(layout, mode, {40, 30}, {40, 30});
        case kLayoutBothEicas: return resetEicasPane(layout, mode, {-30, -70}, {-30, -70});
        case kLayoutZarEicas: return resetEicasPane(layout, mode, {190, 360}, {-100, 100});
        case kLayoutNdEicas: return resetEicasPane(layout, mode, {-270, 340}, {-100, 100});
        case kLayoutStandby:
            resetStandbyCluster(layout);
            layout.standbyOf(elStandbyFlapsGauge) = {0, -100};
            layout.standbyOf(elTrimGauge) = {200, -100};
            return;
        default: return;
    }
}

void makeRoomForControlPanel(Cockpit& cockpit) {
    cockpit.settings.controlsX = -14;
    cockpit.settings.controlsY = -267;
    cockpit.settings.controlsZ = -400;
    cockpit.layout.view(kLayoutZarNd).modeTransY = -50;
}

void bringOntoScreen(Window& window) {
    WindowTwips bounds = window.bounds();
    if (bounds.left >= 0) return;
    bounds.left = 0;
    window.setBounds(bounds);
}

const DefaultViews& firstViews(const Cockpit& cockpit, int mode) {
    if (mode == kLayoutZar && cockpit.settings.customerLayout) return kCustomerViews;
    const bool threeDisplays = mode == kLayoutOverview && !cockpit.settings.expandedF6;
    return threeDisplays ? kThreeDisplayViews : kViews[mode - 1];
}

/// The viewport is a square anchored at the lower left, so a wide screen cuts off its top. The
/// view keeps its lower edge, unless more lies below, and draws back until the top shows.
View drawnBack(const DefaultViews& views, double heightOverWidth) {
    const View& view = views.maximised;
    const double bottom = std::min(view.depth - view.shift.y, views.bottom);
    const double depth = std::min(view.depth, (bottom - views.top) / (2 * heightOverWidth));
    return {{view.shift.x, depth - bottom}, depth};
}

/// Height over width of the part of the screen that the square viewport can use.
double shapeOf(PixelSize screen) { return std::min(1.0, 1.0 * screen.height / screen.width); }

/// The customer's layout has a view of its own, the same in a normal window as in a maximised one
/// of 4:3. A wider screen draws it back.
void setCustomerViews(LayoutView& view, double screenHeightOverWidth) {
    setView(view, false, kCustomerViews.maximised);
    setView(view, true, drawnBack(kCustomerViews, screenHeightOverWidth));
}

}  // namespace

void resetLayout(Cockpit& cockpit, Window& window) {
    LayoutState& layout = cockpit.layout;
    const int mode = cockpit.display.displayMode;

    cockpit.settings.lowerEngineActive = false;
    cockpit.handover.lowerEngineRequest = false;
    bringOntoScreen(window);
    if (!cockpit.aircraft.efis767) place(layout, kChronometer);

    if (mode == kLayoutZar && cockpit.aircraft.efis767) {
        place(layout, kPanel767);
    } else if (mode == kLayoutOverview) {
        if (cockpit.display.expandedF6Active) {
            resetViewsAndPanes(layout, mode);
            place(layout, kSixDisplays);
        }
    } else if (mode >= 1 && mode <= kLastLayout) {
        resetViewsAndPanes(layout, mode);
    }
    if (mode == kLayoutZar && cockpit.settings.customerLayout && !cockpit.aircraft.efis767) {
        const PixelSize screen = window.clientSize();
        const bool fitted =
            cockpit.program.windowMaximised && screen.width > 0 && screen.height > 0;
        setCustomerViews(layout.view(mode), fitted ? shapeOf(screen) : kFourByThree);
        placeUnplaced(layout, kCustomerPanel);  // the operator's own place for it stays
    }

    if (mode == kLayoutZarNd && (cockpit.display.flightControlsShown || cockpit.settings.osaC)) {
        makeRoomForControlPanel(cockpit);
    }
    cockpit.requests.relist = true;
}

void arrangeFirstStart(Cockpit& cockpit) {
    LayoutState& layout = cockpit.layout;
    for (int mode = 1; mode <= kLastLayout; ++mode) {
        resetViewsAndPanes(layout, mode);
        const DefaultViews& views = firstViews(cockpit, mode);
        if (views.normal.depth == 0) setView(layout.view(mode), false, views.maximised);
    }
    resetEicasPane(layout, kLayoutOverview, {0, -90}, {0, -90});  // clear of the displays above
    placeUnplaced(layout, kChronometer);
    placeUnplaced(layout, kPanel767);
    placeUnplaced(layout, kSixDisplays);
    if (cockpit.settings.customerLayout) placeUnplaced(layout, kCustomerPanel);
}

void fitViewsToScreen(Cockpit& cockpit, PixelSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return;
    for (int mode = 1; mode <= kLastLayout; ++mode) {
        const DefaultViews& views = firstViews(cockpit, mode);
        setView(cockpit.layout.view(mode), true, drawnBack(views, shapeOf(screen)));
    }
}

ElementPlacement sixDisplayPlacement(const LayoutState& layout, ElementId id) {
    ElementPlacement element = layout.element(id);
    if (neverPlaced(element)) kSixDisplays[id - elCaptainZAR].applyTo(element);
    if (element.Zoom == 0) element.Zoom = 1;
    return element;
}

}  // namespace zar
