#include "zar/frame/layouts.h"

#include "zar/base/rounding.h"
#include "zar/draw/bezel.h"
#include "zar/draw/overlays.h"
#include "zar/frame/classic_panels.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/mcp_value_strip.h"

namespace zar {
namespace {

/// From the primary display to the navigation display beside it.
constexpr double kDisplayPitch = 450;

/// From an EICAS pane's stored position to the origin of its engine display.
constexpr Point kPaneToEngines = {250, -300};

bool maximised(const Cockpit& cockpit) { return cockpit.program.windowMaximised; }

/// The operator's offset of the second display of layout 4 or 5.
Point secondDisplayOffset(const Cockpit& cockpit, Layout layout, bool maximisedPair) {
    const PanePlacement& pane = cockpit.layout.panes[layout - kLayoutZarNd];
    return maximisedPair ? Point{pane.paneOffsetX, pane.paneOffsetY}
                         : Point{pane.paneOffsetXWin, pane.paneOffsetYWin};
}

/// The operator's position of the EICAS of layouts 6 to 9.
Point eicasPane(const Cockpit& cockpit, Layout layout, bool maximisedPair) {
    const PanePlacement& pane = cockpit.layout.panes[layout - kLayoutOverview];
    return maximisedPair ? Point{pane.panePosX, pane.panePosY}
                         : Point{pane.panePosXWin, pane.panePosYWin};
}

Point rightOfZar(const Cockpit& cockpit, bool maximisedPair) {
    return secondDisplayOffset(cockpit, kLayoutZarNd, maximisedPair) +
           Point{cockpit.layout.ndEicasOffsetX + kDisplayPitch, -30};
}

/// How far the second display stands out of the first one's plane. Small depths snap back to 0.
double snappedDepth(Cockpit& cockpit, Layout layout) {
    float& depth = cockpit.layout.view(layout).modeDepth;
    if (std::abs(depth) < 6) depth = 0;
    return depth;
}

/// On the first officer's classic 737 panel the two displays change places.
bool sidesSwapped(const Cockpit& cockpit) {
    return cockpit.aircraft.efis737 && !cockpit.display.captainSide;
}

void drawStandbyIfWanted(Displays& displays) {
    if (displays.scene.cockpit.settings.standbyOnPFDND) drawStandbyOverlay(displays, true);
}

void drawCustomerPanel(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    InputState& input = cockpit.input;
    ElementPlacement& panel = cockpit.layout.element(elArincAutopilot);
    const auto place = [&](Point offset, double scale) {
        input.itemLayerX = panel.PosX + offset.x;
        input.itemLayerY = panel.PosY + offset.y;
        input.itemLayerScale = scale;
    };

    place({}, panel.Zoom != 0 ? panel.Zoom : 1);
    if (nearest(panel.PosX) != 0 || nearest(panel.PosY) != 0) panel.Active = true;
    if (input.mcpZoomStep == 1) place({-150, -30}, 1.6);
    if (input.mcpZoomStep == 2) place({-150, -60}, 2);
    if (input.mcpHeading == 0) input.mcpHeading = cockpit.flight.magHeading;

    const auto saved = displays.scene.paint.saved();
    displays.scene.paint.scissorreset();
    displays.AutoPilot({input.itemLayerX, input.itemLayerY}, input.itemLayerScale);
}

void drawZarLayout(Displays& displays) {
    Scene& scene = displays.scene;
    const Cockpit& cockpit = scene.cockpit;
    const Settings& settings = cockpit.settings;

    if (!settings.hudMode) doBitmap(scene, 1);
    if (cockpit.display.instrumentsSuppressed()) return;
    {
        const auto mirrored =
            scene.paint.scaled(settings.hudMode && settings.hudMirror ? -1 : 1, 1);
        displays.crtZAR({});
        glSelectBox(scene, {15, 0}, 200, "ZAR");
    }
    drawStandbyIfWanted(displays);
    drawChronometerOverlay(displays);

    if (!settings.customerLayout) return;
    displays.DoEngines();
    if (cockpit.display.customerMcpShown) drawCustomerPanel(displays);
}

void drawNdLayout(Displays& displays) {
    Scene& scene = displays.scene;
    doBitmap(scene, 2);
    if (scene.cockpit.display.instrumentsSuppressed()) return;

    displays.LoadNavaids();
    {
        const auto stretched = displays.crtNDMainStretched({0, -30});
        glSelectBox(scene, {0, -20}, 170, "ND");
    }
    drawStandbyIfWanted(displays);
}

/// Chooses the lower page of layouts 3 and 7. An index without a page goes to `fallbackIndex`.
void chooseLowerPage(Displays& displays, int fallbackIndex) {
    DisplayState& display = displays.scene.cockpit.display;
    if (hasSynoptics(displays.scene.cockpit.aircraft)) return displays.SelectEnginePages();

    const auto page = pageOfIndex(display.enginePageIndex);
    display.lowerEicasPage = page.value_or(kSecondaryEnginePage);
    if (!page) display.enginePageIndex = fallbackIndex;
}

void drawEicasLayout(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;
    const AircraftType& aircraft = cockpit.aircraft;

    if (aircraft.eicas767) {
        doBitmap767(scene, 0, {-10, -20}, 0.83);
    } else {
        doBitmapXY(scene, {-10, -40}, 0.83);
    }
    if (cockpit.display.instrumentsSuppressed()) return;

    if (cockpit.settings.lowerEngineActive) {
        const LowerPageScope lowerPage(cockpit);
        chooseLowerPage(displays, aircraft.is737 && !aircraft.eicas767 ? 2 : 0);
        return displays.engines({}, EicasUnit::Upper);
    }

    glSelectBox(scene, {-16, -25}, 155, "EICAS");
    if (cockpit.settings.showMCPValues && cockpit.settings.apElan) drawMcpValueStrip(scene);
    displays.upperEicas({});
    if (cockpit.layout.standbyShown != 0) drawStandbyOverlay(displays, maximised(cockpit));
}

void drawEicasBesideZar(Displays& displays, double shiftX) {
    const Cockpit& cockpit = displays.scene.cockpit;
    const Point offset = secondDisplayOffset(cockpit, kLayoutZarNd, true) + Point{shiftX, -45};
    const auto placed =
        displays.scene.paint.translated(sidesSwapped(cockpit) ? Point{-390, -25} : offset,
                                        1.4 * cockpit.layout.view(kLayoutZarNd).modeDepth);
    displays.NDEicas();
}

void drawSecondDisplay(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;

    if (cockpit.display.ndShowsEicas) {
        drawEicasBesideZar(displays, 0);
    } else if (cockpit.settings.esaP && !cockpit.settings.osaC) {
        {
            const auto third = scene.paint.translated({900, 0});
            doBitmap(scene, 1);
        }
        drawEicasBesideZar(displays, 390);
    } else {
        const auto placed = scene.paint.translated({}, snappedDepth(cockpit, kLayoutZarNd));
        if (sidesSwapped(cockpit)) return displays.crtNDMain({0, 50});

        const Point origin = rightOfZar(cockpit, maximised(cockpit));
        const auto stretched = displays.crtNDMainStretched(origin);
        if (maximised(cockpit)) glSelectBox(scene, origin + Point{0, 10}, 170, "ND");
    }
}

void drawZarNdLayout(Displays& displays) {
    Scene& scene = displays.scene;
    const Cockpit& cockpit = scene.cockpit;

    doBitmap(scene, 4);
    doBitmap(scene, 5);
    if (cockpit.display.instrumentsSuppressed()) return;
    displays.LoadNavaids();

    if (const auto saved = scene.paint.saved(); sidesSwapped(cockpit)) {
        displays.crtZAR(rightOfZar(cockpit, true));
    } else {
        displays.crtZAR({});
        glSelectBox(scene, {15, 0}, 200, "ZAR");
    }
    drawSecondDisplay(displays);

    if (cockpit.display.greyBandShown) {
        scene.paint.myglColor5f({0.3, 0.3, 0.3});
        scene.paint.fillRect({-700, -200}, {1700, -450});
    }
    drawChronometerOverlay(displays);
    drawStandbyIfWanted(displays);
}

void drawNdZarLayout(Displays& displays) {
    Scene& scene = displays.scene;
    const Cockpit& cockpit = scene.cockpit;

    doBitmap(scene, 4);
    doBitmap(scene, 5);
    displays.LoadNavaids();
    {
        const auto placed = scene.paint.translated({}, cockpit.layout.view(kLayoutNdZar).modeDepth);
        displays.crtNDMain(secondDisplayOffset(cockpit, kLayoutNdZar, maximised(cockpit)) -
                           Point{cockpit.layout.ndEicasOffsetX, 30});
    }
    displays.crtZAR({440, 0});
}

void drawThreeDisplays(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;

    const Point nd = {cockpit.layout.ndEicasOffsetX + kDisplayPitch, -10};
    displays.LoadNavaids();
    doBitmapXY(scene, nd, 1);
    displays.crtNDMain(nd);

    doBitmapXY(scene, {20, -10}, 1);
    displays.crtZAR({});
    scene.paint.scissorreset();

    const Point pane = eicasPane(cockpit, kLayoutOverview, maximised(cockpit));
    cockpit.handover.zarEicasScale = 1.15;
    doBitmapXY(scene, pane + Point{230, -340}, 1);
    displays.upperEicas(pane + kPaneToEngines);
}

void drawOverviewLayout(Displays& displays, SixDisplayLayout& sixDisplays) {
    Cockpit& cockpit = displays.scene.cockpit;
    cockpit.display.expandedF6Active = cockpit.settings.expandedF6;
    if (cockpit.settings.expandedF6) {
        sixDisplays.draw(displays);
    } else {
        drawThreeDisplays(displays);
    }
    drawStandbyIfWanted(displays);
}

void drawLowerOfBothEicas(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    const LowerPageScope lowerPage(cockpit);

    const int index = cockpit.display.enginePageIndex;
    cockpit.display.lowerEicasPage = kSecondaryEnginePage;
    chooseLowerPage(displays, cockpit.aircraft.eicas767 && index < 0 ? index : 0);

    doBitmapXY(displays.scene, eicasPane(cockpit, kLayoutBothEicas, true) + Point{620, -340}, 0.85);
    const bool tapesInWindow = !maximised(cockpit) && !cockpit.settings.engineGaugesRound;
    displays.engines(eicasPane(cockpit, kLayoutBothEicas, maximised(cockpit)) +
                         Point{tapesInWindow ? 0 : 630, -300},
                     EicasUnit::Lower);
}

void drawBothEicasLayout(Displays& displays) {
    const Cockpit& cockpit = displays.scene.cockpit;

    doBitmapXY(displays.scene, {590, -30}, 0.85);
    displays.upperEicas(maximised(cockpit) ? Point{600, 10} : kPaneToEngines);
    drawLowerOfBothEicas(displays);
    if (cockpit.settings.standbyPage7 && cockpit.layout.standbyShown != 0) {
        drawStandbyOverlay(displays, maximised(cockpit));
    }
}

void drawZarEicasLayout(Displays& displays) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;

    doBitmap(scene, 6);
    doBitmap(scene, 7);
    displays.crtZAR({});
    scene.paint.scissorreset();

    const auto placed = scene.paint.translated({}, snappedDepth(cockpit, kLayoutZarEicas));
    displays.upperEicas(eicasPane(cockpit, kLayoutZarEicas, maximised(cockpit)) + kPaneToEngines);
}

void drawNdEicasLayout(Displays& displays) {
    Scene& scene = displays.scene;
    const Cockpit& cockpit = scene.cockpit;

    doBitmap(scene, 8);
    doBitmap(scene, 9);
    if (cockpit.settings.ndEng) {
        displays.LoadNavaids();
        displays.crtNDMain({420, -30});
    } else {
        displays.crtZAR({420, 0});
    }
    scene.paint.scissorreset();
    displays.upperEicas(eicasPane(cockpit, kLayoutNdEicas, maximised(cockpit)) + kPaneToEngines);
}

}  // namespace

void drawLayout(Displays& displays, SixDisplayLayout& sixDisplays) {
    switch (displays.scene.cockpit.display.displayMode) {
        case kLayoutZar: return drawZarLayout(displays);
        case kLayoutNd: return drawNdLayout(displays);
        case kLayoutEicas: return drawEicasLayout(displays);
        case kLayoutZarNd: return drawZarNdLayout(displays);
        case kLayoutNdZar: return drawNdZarLayout(displays);
        case kLayoutOverview: return drawOverviewLayout(displays, sixDisplays);
        case kLayoutBothEicas: return drawBothEicasLayout(displays);
        case kLayoutZarEicas: return drawZarEicasLayout(displays);
        case kLayoutNdEicas: return drawNdEicasLayout(displays);
        case kLayoutStandby: return displays.crtStandby();
        default: return;
    }
}

void drawNdBesideZar(Displays& displays) {
    Cockpit& cockpit = displays.scene.cockpit;
    const auto placed = displays.scene.paint.translated({}, snappedDepth(cockpit, kLayoutZarNd));
    displays.crtNDMain(rightOfZar(cockpit, true));
}

void drawStandbyOverlay(Displays& displays, bool maximisedView) {
    Painter& paint = displays.scene.paint;
    paint.scissorreset();
    applyView(paint, displays.scene.cockpit, kLayoutStandby, maximisedView);
    displays.crtStandby();
    paint.scissorreset();
}

void drawChronometerOverlay(Displays& displays) {
    const Cockpit& cockpit = displays.scene.cockpit;
    if (!cockpit.settings.showChrono) return;
    const ElementPlacement& chronometer = cockpit.layout.element(elChronometer);
    displays.crt767Chrono({chronometer.PosX, chronometer.PosY},
                          classicBaseScale(elChronometer) + chronometer.Zoom);
}

}  // namespace zar
