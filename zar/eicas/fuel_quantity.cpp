#include "zar/eicas/fuel_quantity.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kFuelDisplayFailure = 2800070;

// The cautions go by pounds, whichever unit is shown.
constexpr double kLargestImbalance = 1000;
constexpr double kLowFuel = 1000;
constexpr double kCentreNeedsPumps = 1600;

/// Each tank's caution; empty for none.
struct FuelCautions {
    std::string_view left;
    std::string_view right;
    bool config = false;

    bool any() const { return config || mainTanks(); }
    bool mainTanks() const { return !left.empty() || !right.empty(); }
};

struct TankReading {
    double pounds;
    double percent;
    std::string_view caution;
};

std::string_view mainTankCaution(double own, double other) {
    if (own < kLowFuel) return "LOW";
    return other - own > kLargestImbalance ? "IMBAL" : "";
}

FuelCautions fuelCautions(Scene& scene) {
    const SimEngineData& fuel = scene.cockpit.engines;
    return {
        .left = mainTankCaution(fuel.fuelQtyLeft, fuel.fuelQtyRight),
        .right = mainTankCaution(fuel.fuelQtyRight, fuel.fuelQtyLeft),
        .config = scene.cockpit.link.systemsPresent && fuel.centreTankFuel() > kCentreNeedsPumps &&
                  scene.sysVars.GetSysVar("Ctr1Pump") + scene.sysVars.GetSysVar("Ctr2Pump") == 0,
    };
}

TankReading readingOf(const SimEngineData& fuel, FuelTank tank, const FuelCautions& cautions) {
    switch (tank) {
        case FuelTank::Left: return {fuel.fuelQtyLeft, fuel.fuelLevelLeft, cautions.left};
        case FuelTank::Right: return {fuel.fuelQtyRight, fuel.fuelLevelRight, cautions.right};
        case FuelTank::Centre: break;
    }
    return {fuel.centreTankFuel(), fuel.centreTankLevel(), {}};
}

void selectAmberOrWhite(Painter& paint, bool amber) { amber ? paint.glAmber() : paint.glWhite(); }

void drawBlockFrame(Painter& paint, bool kgs) {
    paint.Mygllinewidth(2);
    paint.strip({{-52, 2}, {-72, 2}, {-72, -32}, {86, -32}, {86, 2}, {74, 2}});
    paint.glLine({-1, 2}, {10, 2});
    paint.glTextCenter("FUEL QTY", {-27, 2}, 13);
    paint.glTextCenter(kgs ? "KGS X 1000" : "LBS X 1000", {40, 2}, 13);
}

void drawBlockFigures(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const double left = inWeightUnit(cockpit, cockpit.engines.fuelQtyLeft) / 1000;
    const double centre = inWeightUnit(cockpit, cockpit.engines.centreTankFuel()) / 1000;
    const double right = inWeightUnit(cockpit, cockpit.engines.fuelQtyRight) / 1000;

    const std::string last = wholeReadout(right, " 0.00");
    const char* gap = cockpit.settings.kgs && last.starts_with(' ') ? "" : " ";
    scene.paint.glTextCenter(
        join(wholeReadout(left, " 0.00"), " ", wholeReadout(centre, " 0.00"), gap, last), {2, -17},
        19);
    drawEngineReadout(scene, left + centre + right, " 0.0", {-30, -50}, 24);
}

void drawFuelBlock(Scene& scene, bool& fuelAlertFlag) {
    Painter& paint = scene.paint;
    const bool failed = fuelDisplayFailed(scene.cockpit);
    failed ? paint.glAmber() : paint.glLightBlue();
    drawBlockFrame(paint, scene.cockpit.settings.kgs);
    if (failed) {
        fuelAlertFlag = true;
        paint.glTextCenter("FUEL DISPLAY INOP", {0, -15}, 12);
        return paint.glWhite();
    }
    paint.glText("TOTAL", {-70, -50}, 12);

    const FuelCautions cautions = fuelCautions(scene);
    fuelAlertFlag = cautions.any();
    paint.glAmber();
    paint.glTextCenter(cautions.left, {-40, -27}, 10);
    if (cautions.config) paint.glTextCenter("CONFIG", {7, -27}, 10);
    paint.glTextCenter(cautions.right, {57, -27}, 10);

    const bool amber = !cautions.right.empty() || (!cautions.left.empty() && !cautions.config);
    selectAmberOrWhite(paint, amber);
    drawBlockFigures(scene);
}

/// The thousands are printed larger.
void drawGaugeDigits(Painter& paint, double quantity) {
    const std::string digits = formatNumber(quantity, "000");
    const int thousands = static_cast<int>(digits.size()) - 3;
    paint.glText(leftOf(digits, thousands), {-4 - 7 * thousands, -6}, 15);
    paint.glText(rightOf(digits, 3), {-2, -6}, 12);
}

void drawLevelBand(Painter& paint, double percent, double inner) {
    constexpr double kOuter = 25;
    constexpr int kEmpty = 240;
    constexpr int kStep = 5;
    const int end = kEmpty + kStep + kStep * floorToInt(2.4 * limited(percent, 0, 150) / kStep);

    for (int angle = kEmpty; angle < end; angle += kStep) {
        paint.glQuad(compassPoint(kOuter, angle), compassPoint(kOuter, angle + kStep),
                     compassPoint(inner, angle + kStep), compassPoint(inner, angle));
    }
    paint.glArc({}, kOuter, kEmpty, end, kStep);
    paint.glArc({}, inner, kEmpty, end, kStep);
}

void drawRoundGauge(Scene& scene, bool& fuelAlertFlag, FuelTank tank) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool threeEngines = cockpit.engines.engineCount() == 3;
    int& page = cockpit.display.lowerEicasPage;
    if (page != kCompactEnginePage) paint.scale(1.2);
    if (page == kCompactEnginePage && threeEngines) page = kPrimaryEnginePage;

    selectAmberOrWhite(paint, fuelDisplayFailed(cockpit));
    paint.call(List::FuelQuantityTicks);
    if (fuelDisplayFailed(cockpit)) return;

    const FuelCautions cautions = fuelCautions(scene);
    const auto [pounds, percent, caution] = readingOf(cockpit.engines, tank, cautions);
    // The main tanks' gauges come first, and only the centre gauge shows its tank's caution.
    fuelAlertFlag = tank == FuelTank::Centre ? cautions.any() : cautions.mainTanks();

    selectAmberOrWhite(paint, !caution.empty() && !threeEngines);
    drawGaugeDigits(paint, inWeightUnit(cockpit, pounds));
    paint.glTextCenter(caution, {0, -12}, 12);
    if (tank == FuelTank::Centre) {
        cautions.config ? paint.glAmber() : paint.glLightBlue();
        paint.glTextCenter(cautions.config ? "CONFIG" : "CTR", {0, 9}, 10);
    }
    selectAmberOrWhite(paint, !caution.empty());
    drawLevelBand(paint, percent, page == kCompactEnginePage ? 23 : 22);
}

}  // namespace

void crtFuelQty(Scene& scene, bool& fuelAlertFlag, FuelTank tank, Point position) {
    const Cockpit& cockpit = scene.cockpit;
    const auto placed = scene.paint.translated(position);

    const bool missing = tank == FuelTank::Centre && cockpit.engines.centreTankCapacity == 0;
    if (missing) {
        scene.paint.glRed();
        scene.paint.glTextCenter("NO TANK", {0, 22}, 12);
        scene.paint.glTextCenter(" VALUE ", {0, 12}, 12);
    }
    if (cockpit.settings.oldFuelGauge || cockpit.display.lowerEicasPage == kCompactEnginePage) {
        if (!missing) drawRoundGauge(scene, fuelAlertFlag, tank);
    } else if (tank == FuelTank::Centre) {
        drawFuelBlock(scene, fuelAlertFlag);
    }
}

bool fuelDisplayFailed(const Cockpit& cockpit) {
    return cockpit.systems.failureCode == kFuelDisplayFailure;
}

std::string_view fuelUnitLabel(const Cockpit& cockpit) {
    return cockpit.settings.kgs ? "FUEL KG" : "FUEL LB";
}

void drawWeightLines(Scene& scene, std::string_view caption, Point start) {
    const Cockpit& cockpit = scene.cockpit;
    const double gross = inWeightUnit(cockpit, cockpit.aircraft.grossWeight);
    scene.paint.glText(join(caption, formatNumber(fuelOnBoard(cockpit), "#")), start, 10);
    scene.paint.glText(join("GROSS WT ", formatNumber(gross, "#")), start - Point{0, 10}, 10);
}

}  // namespace zar
