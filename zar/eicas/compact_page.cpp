#include "zar/eicas/compact_page.h"

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/eicas/fuel_quantity.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct GaugeRow {
    ClassicGauge kind;
    Point left;  ///< Engine 1.
    EicasLabel caption;
};

constexpr Point kGaugePitch{80, 0};

constexpr GaugeRow kGaugeRows[] = {
    {ClassicGauge::OilPressure, {160, 100}, {"OIL P", {190, 80}, 8}},
    {ClassicGauge::OilTemperature, {160, 30}, {"OIL T", {190, 10}, 8}},
    {ClassicGauge::OilQuantity, {140, -25}, {"OIL Q %", {187, -13}, 8}},
    {ClassicGauge::Vibration, {160, -60}, {"VIB", {193, -80}, 8}},
    {ClassicGauge::HydraulicPressure, {160, -130}, {"HYD P", {187, -150}, 8}},
    {ClassicGauge::HydraulicQuantity, {140, -185}, {"HYD Q %", {185, -172}, 8}},
};

void drawHeadAndDividers(Painter& paint, double totalAirTemperature) {
    paint.glLightBlue();
    paint.glText("TAT", {-35, 115}, 12);
    paint.Mygllinewidth(2);
    paint.lines({{-170, -133}, {18, -133}, {20, 90}, {20, -180}, {142, -117}, {22, -117}});
    paint.glWhite();
    paint.glText(join(PadFormat(totalAirTemperature, "  0"), kCelsius), {-15, 115}, 12);
}

void drawDialColumns(Scene& scene, EngineDialMemory& dials) {
    constexpr double kLeft = -135;
    Painter& paint = scene.paint;
    drawDialPair(scene, dials, EngineDial::N1, {kLeft, 80});
    drawDialPair(scene, dials, EngineDial::Egt, {kLeft, 20});
    drawDialPair(scene, dials, EngineDial::N2, {kLeft, -40});

    paint.glLightBlue();
    drawSpoolLabel(paint, "1", {-90, 60});
    drawSpoolLabel(paint, "2", {-90, -60});
    drawEicasLabels(paint, {{"EGT", {-93, 0}}, {"FF/FU", {-98, -120}}});
    paint.glText(scene.cockpit.settings.kgs ? "KG X 1000" : "LB X 1000", {-103, -128}, 8);
    drawDialPair(scene, dials, EngineDial::FuelFlow, {kLeft, -100});
}

void drawTanks(Scene& scene, bool& fuelAlertFlag) {
    crtFuelQty(scene, fuelAlertFlag, FuelTank::Left, {-65, -155});
    crtFuelQty(scene, fuelAlertFlag, FuelTank::Right, {45, -155});
    crtFuelQty(scene, fuelAlertFlag, FuelTank::Centre, {-10, -145});

    scene.paint.glLightBlue();
    drawEicasLabels(scene.paint, {{"1", {-68, -148}}, {"2", {42, -148}}});
    scene.paint.glText(fuelUnitLabel(scene.cockpit), {-27, -170}, 10);
}

}  // namespace

void drawCompactEnginePage(Scene& scene, EngineDialMemory& dials, ClassicGaugeMemory& gauges) {
    Painter& paint = scene.paint;
    drawHeadAndDividers(paint, scene.cockpit.flight.totalAirTemperature());
    drawDialColumns(scene, dials);

    const auto reduced = paint.translated({-75, -40}).scaled(0.8);
    drawTanks(scene, dials.fuelAlertFlag);
    for (const auto& [kind, left, caption] : kGaugeRows) {
        paint.glLightBlue();
        drawEicasLabels(paint, {caption});
        OldEICAS(scene, gauges, 1, kind, left);
        OldEICAS(scene, gauges, 2, kind, left + kGaugePitch);
    }
}

}  // namespace zar
