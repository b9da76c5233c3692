#include "zar/eicas/tape_display.h"

#include "zar/artwork/builders.h"
#include "zar/data/engine_feed.h"
#include "zar/data/epr.h"
#include "zar/data/systems_feed.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/lettering.h"
#include "zar/eicas/side_blocks.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Colour kOrange{1, 0.4, 0};

struct TapeLayout {
    int engineCount = 0;
    PerEngine<double> columnX;
    double labelX = 0;
};

constexpr TapeLayout kLayouts[] = {
    {2, {{-80, -30}}, 10},
    {3, {{-100, -50, 0}}, 30},
    {4, {{-150, -100, -30, 20}}, -70},
};

constexpr EicasLabel kN1Label[] = {{"N", {0, 50}}, {"1", {7, 45}, 8}};

constexpr EicasLabel kSecondaryLabels[] = {
    {"N", {0, 50}},         {"2", {7, 45}, 8},       {"FF", {0, 1}},
    {"X1000", {-6, -8}, 8}, {"OIL P", {-2, -66}, 8}, {"OIL T", {-2, -126}, 8},
};

constexpr EicasLabel kDigitalLabels[] = {
    {"EGT", {-3, -28}},      {"N", {0, -45}, 8},      {"2", {5, -47}, 6},
    {"FF", {0, -58}, 8},     {"OIL P", {-4, -78}, 8}, {"OIL T", {-4, -88}, 8},
    {"OIL Q", {-4, -98}, 8}, {"VIB", {-1, -108}, 8},
};

TapeLayout layoutFor(int engineCount) {
    for (const TapeLayout& layout : kLayouts) {
        if (layout.engineCount == engineCount) return layout;
    }
    return {};
}

void drawPrimaryLabels(Painter& paint, const Settings& settings) {
    const bool secondTape = settings.eprDisplay || !settings.hideN2;
    if (settings.eprDisplay) {
        paint.glText("EPR", {-3, 40}, 10);
    } else {
        drawEicasLabels(paint, kN1Label);
    }
    if (secondTape) {
        drawEicasLabels(paint, {{"N", {0, -30}}, {settings.eprDisplay ? "1" : "2", {7, -33}, 8}});
    }
    paint.glText("EGT", {-1, secondTape ? -100 : -40}, 10);
}

void drawDigitalLabels(Painter& paint, const Settings& settings) {
    if (settings.eprDisplay) {
        drawEicasLabels(paint, {{"EPR", {-3, 40}}, {"N", {0, -10}}, {"1", {7, -15}, 8}});
    } else {
        drawEicasLabels(paint, kN1Label);
    }
    drawEicasLabels(paint, kDigitalLabels);
}

void drawRowLabels(Scene& scene, double x) {
    Painter& paint = scene.paint;
    const auto placed = paint.translated({x, 0});
    paint.glBlue();
    switch (scene.cockpit.display.lowerEicasPage) {
        case kPrimaryEnginePage: return drawPrimaryLabels(paint, scene.cockpit.settings);
        case kSecondaryEnginePage: return drawEicasLabels(paint, kSecondaryLabels);
        default: return drawDigitalLabels(paint, scene.cockpit.settings);
    }
}

/// The oil pressure and temperature scales between two neighbours. A twin's take the width in
/// force.
void drawOilScales(Painter& paint, double x, bool twin) {
    const auto placed = paint.translated({x, 0});
    twin ? paint.glWhite() : selectWhite(paint, 1.5);
    paint.lines({{0, -41}, {0, -86}, {0, -101}, {0, -146}});

    paint.myglColor5f(kOrange);
    for (const int y : {-86, -101, -146}) paint.glLine({-5, y}, {5, y});
    if (twin) return paint.glLine({-5, -41}, {5, -41});
    for (const int tick : {-2, 2}) {
        paint.lines({{tick, -99}, {tick, -101}, {tick, -149}, {tick, -146}});
    }
}

void drawTotalFuel(Scene& scene) {
    Painter& paint = scene.paint;
    const bool besideInfoLines = scene.cockpit.settings.showControls;
    const auto placed = paint.translated(besideInfoLines ? Point{-140, -20} : Point{0, -35});
    paint.glBlue();
    paint.glText("TOTAL FUEL", {36, -150}, 8);
    paint.glWhite();
    paint.glText(totalFuelText(scene.cockpit), {85, -150}, 15);
    paint.glText(totalFuelUnit(scene.cockpit), {125, -146}, 8);
    paint.glText("1000", {125, -154}, 8);
}

void drawTapes(Scene& scene, EngineTapeMemory& memory) {
    const Cockpit& cockpit = scene.cockpit;
    const TapeLayout layout = layoutFor(cockpit.engines.engineCount());
    scene.paint.Mygllinewidth(1.5);
    for (int engine = layout.engineCount; engine >= 1; --engine) {
        if (cockpit.link.connected && cockpit.settings.eprDisplay) {
            memory.eprShown[engine] = shownEPR(cockpit.engines, engine);
        }
        crtEnginesGau(scene, memory, engine, {layout.columnX[engine], 0});
    }
    drawRowLabels(scene, layout.labelX);

    const int page = cockpit.display.lowerEicasPage;
    if (page == kSecondaryEnginePage && layout.engineCount != 3) {
        for (int left = 1; left < layout.engineCount; left += 2) {
            const double between = (layout.columnX[left] + layout.columnX[left + 1]) / 2;
            drawOilScales(scene.paint, between, layout.engineCount == 2);
        }
    }
    if (page != kPrimaryEnginePage) return;

    drawTotalFuel(scene);
    if (cockpit.settings.showControls) return;
    const auto placed = scene.paint.translated({80, -80}).scaled(0.6);
    drawCabinPressure(scene, DeltaWidth::InForce);
}

/// The tapes read the oil afresh: a step of easing, then the quantity and vibration as reported.
void refreshEngineData(Scene& scene) {
    SimEngineData& engines = scene.cockpit.engines;
    ReadEngineOils(scene.link, engines);
    const reading::OilsExtra extra = scene.link.fsOilsExtra();
    for (int n = 1; n <= kMaxEngines; ++n) {
        ShownEngine shown = engines.shown(n);
        shown.vibration = extra.vibration[n - 1];
        shown.oilQty = extra.quantity[n - 1];
        engines.setShown(n, shown);
    }
    easeApu(scene.cockpit.systems, scene.sysVars);
}

}  // namespace

void crtEngineV(Scene& scene, EicasMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    refreshEngineData(scene);
    if (!eicasPowered(cockpit, takeUnitRequest(cockpit))) return;
    wrapEnginePage(cockpit.display, kDigitalEnginePage);

    const auto placed = scene.paint.translated(origin);
    {
        const auto scaled = scene.paint.scaled(eicasScale(cockpit));
        if (!cockpit.display.enginePageName.empty()) return crtEngineSyn(scene, memory.synoptics);
        drawTapes(scene, memory.tapes);
    }
    crtCertTest(scene, memory.controlTest);
}

}  // namespace zar
