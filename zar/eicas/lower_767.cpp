#include "zar/eicas/lower_767.h"

#include <algorithm>

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/eicas/small_dials.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTopPressure = 55;
constexpr double kReadoutSize = 12;

// The foot of each scale. Engine 1 stands to its left, engine 2 to its right.
constexpr double kScaleX = -105;
constexpr double kPressureY = 70;
constexpr double kTemperatureY = -10;
constexpr double kQuantityY = -90;
constexpr double kVibrationY = -160;

constexpr EicasLabel kStatusLabels[] = {
    {"L     C     R", {-100, 120}}, {"HYD QTY", {-160, 110}},  {"HYD PRESS", {-160, 100}},
    {"APU EGT", {-160, 90}},        {"OXY PRESS", {-160, 80}},
};

/// An open arrowhead whose back lies `depth` to the right of its tip.
void drawPointer(Painter& paint, Point tip, double depth, double halfHeight = 4) {
    paint.loop({tip + Point{depth, halfHeight}, tip, tip + Point{depth, -halfHeight}});
}

void drawOilScale(Painter& paint, double y, double height, std::string_view name,
                  Several<double> redLines) {
    const auto placed = paint.translated({kScaleX, y});
    paint.glWhite();
    paint.glLine({}, {0, height});
    for (const int side : kBothSides) paint.glBox({15 * side, 10}, {40 * side, 24});
    drawEicasLabels(paint, {{"OIL", {-32, -7}, 9}, {name, {18, -7}, 9}});

    paint.Mygllinewidth(2);
    paint.glDimmedYellow();
    for (const int side : kBothSides)
        paint.strip({{12 * side, -2}, {5 * side, -2}, {5 * side, -9}});
    paint.glRed();
    for (const double limit : redLines) paint.glLine({-9, limit}, {9, limit});
}

void drawVibrationScales(Painter& paint) {
    const auto placed = paint.translated({kScaleX, kVibrationY});
    for (const int side : kBothSides) {
        paint.glDimmedYellow();
        paint.strip({{25 * side, 37}, {30 * side, 37}, {30 * side, 49}});
        paint.glWhite();
        paint.glLine({30 * side, 0}, {30 * side, 35});
        paint.glBox({34 * side, 11}, {59 * side, 25});
    }
    paint.glText("VIB", {-6, 7}, 9);
}

void drawEngineValues(Painter& paint, const EngineReadings& engine, int side) {
    const double x = side < 0 ? -135 : -80;
    const double psi = std::min(engine.oilPressOrZero(), kTopPressure);
    engine.oilPress < 0 ? paint.glAmber() : paint.glWhite();
    paint.glText(PadFormat(psi, "  0"), {x - 5, 83}, kReadoutSize);

    selectWhite(paint, 2);
    paint.glText(formatNumber(engine.oilTemp, "00"), {x, 3}, kReadoutSize);
    paint.glText(formatNumber(engine.oilQty, "00"), {x, -77}, kReadoutSize);
    paint.glText(PadFormat(engine.vibration, "0.0"), {side < 0 ? -159 : -66, -146}, kReadoutSize);

    for (const double y :
         {kPressureY + 30 * psi / kTopPressure, kTemperatureY + 30 * engine.oilTemp / 140,
          kQuantityY + 50 * engine.oilQty / 100}) {
        drawPointer(paint, {kScaleX + side, y}, 8 * side);
    }
    drawPointer(paint, {kScaleX + 29 * side, kVibrationY + 10 * engine.vibration}, -8 * side);
}

void drawEnginePage(Scene& scene) {
    Painter& paint = scene.paint;
    for (const int engine : kTwinEngines) {
        const int x = 100 * (engine - 1);
        crtN2Dial(scene, engine, {x, 80});
        crtFFDial(scene, engine, {x, -20});
        drawEngineValues(paint, engineReadings(scene.cockpit, engine), engine == 1 ? -1 : 1);
    }
    drawEicasLabels(paint, {{"N2", {45, 45}}, {"FF", {45, -50}}});

    paint.Mygllinewidth(1.5);
    drawOilScale(paint, kPressureY, 60, "PRESS", {-12});
    drawOilScale(paint, kTemperatureY, 50, "TEMP", {-12, 55});
    drawOilScale(paint, kQuantityY, 50, "QTY", {});
    drawVibrationScales(paint);
    paint.Mygllinewidth(1);
}

void drawSurfaceScales(Painter& paint) {
    paint.glBlue();
    drawEicasLabels(paint, {{"RUD", {19, 67}, 9}, {"AIL   ELEV  AIL", {-6, -10}, 9}});

    selectWhite(paint, 2);
    for (const int x : {0, 25, 50}) {
        paint.glLine({x, 0}, {x, 60});
        for (const int y : {0, 30, 60}) paint.glLine({x - 3, y}, {x + 3, y});
    }
    paint.glLine({5, 75}, {45, 75});
    for (const int x : {5, 25, 45}) paint.glLine({x, 75}, {x, 78});
}

void drawStatusPage(Scene& scene) {
    Painter& paint = scene.paint;
    const SimSystemsData& systems = scene.cockpit.systems;
    paint.glBlue();
    drawEicasLabels(paint, kStatusLabels);
    if (scene.cockpit.link.systemsPresent) {
        paint.glWhite();
        paint.glText(formatNumber(systems.apuEgt, "0"), {-100, 90}, 10);
    }

    const auto placed = paint.translated({-130, -140});
    drawSurfaceScales(paint);
    const double rudder = 25 + 20 * systems.rudderInput / kRawFullScale;
    const double elevator = 30 * systems.elevator() / kRawFullScale;
    const double aileron = 30 * systems.aileron() / kRawFullScale;
    paint.loop({{rudder - 5, 82}, {rudder, 76}, {rudder + 5, 82}});
    for (const int side : kBothSides) {
        drawPointer(paint, {25, 30 + elevator}, 6 * side);
        drawPointer(paint, {25 + 25 * side, 30 + aileron * side}, 6 * side, 5);
    }
}

}  // namespace

void lower767eicas(Scene& scene) {
    if (scene.cockpit.display.lowerEicasPage == kSecondaryEnginePage) return drawEnginePage(scene);
    drawStatusPage(scene);
}

}  // namespace zar
