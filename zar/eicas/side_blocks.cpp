#include "zar/eicas/side_blocks.h"

#include <cmath>

#include "zar/base/number_text.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/fuel_quantity.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLowDuctPressure = 10;
/// "cabinclimb" carries the rate plus this, so that 0 can mean "not available".
constexpr double kCabinRateOffset = 4000;
constexpr double kFuelGaugeScale = 1.3;

constexpr EicasLabel kCabinLabels[] = {
    {"DUCT PRESS", {-300, -135}, 15}, {"RATE", {-240, -155}, 15}, {"CAB ALT", {-360, -155}, 15},
    {"LDG ALT", {-360, -175}, 15},    {"P", {-210, -175}, 15},
};

constexpr EicasLabel kValveAndFuelLabels[] = {
    {"FWD    AFT", {-140, -135}, 15}, {"OP", {-110, -145}, 15},        {"CL", {-110, -180}, 15},
    {"TOTAL FUEL", {-20, -155}, 15},  {"      TEMP", {-20, -175}, 15},
};

void drawDuctPressure(Painter& paint, double psi, double x) {
    psi < kLowDuctPressure ? paint.glAmber() : paint.glWhite();
    paint.glTextCenter(formatNumber(psi, " 0"), {x, -131}, 15);
}

void drawOutflowValve(Painter& paint, Point centre) {
    const auto placed = paint.translated(centre);
    paint.glArc({}, 22, 180, 360);
    paint.strip({{0, 22}, {3, 22}, {3, -22}, {0, -22}});
    for (const double angle : {180, 270, 360}) paint.glArcLine({}, 22, angle, -7);
}

/// The captions of the round gauges, in the gauges' own units.
void drawRoundTankCaptions(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (fuelDisplayFailed(cockpit)) paint.glAmber();
    drawEicasLabels(paint, {{"1", {-93, -158}, 12}, {"2", {-13, -158}, 12}});
    if (!cockpit.aircraft.is737) return;
    paint.glTextCenter("FUEL", {-50, -145}, 14);
    paint.glTextCenter(cockpit.settings.kgs ? "KG" : "LB", {-50, -159}, 14);
}

}  // namespace

void drawCabinPressure(Scene& scene, DeltaWidth delta) {
    Painter& paint = scene.paint;
    SystemVariables& sysVars = scene.sysVars;
    drawDuctPressure(paint, sysVars.GetSysVar("bleed1val"), -320);
    drawDuctPressure(paint, sysVars.GetSysVar("bleed2val"), -220);

    paint.glBlue();
    drawEicasLabels(paint, kCabinLabels);
    if (delta == DeltaWidth::Own) paint.Mygllinewidth(1.5);
    paint.loop({{-212, -175}, {-218, -175}, {-215, -165}});

    paint.glWhite();
    if (delta == DeltaWidth::InForce) paint.Mygllinewidth(1.5);
    paint.glText(plainText(sysVars.GetSysVar("landalt")), {-290, -175}, 20);
    paint.glText(plainText(sysVars.GetSysVar("cabinalt")), {-290, -155}, 20);
    paint.glText(PadFormat(sysVars.GetSysVar("cabindiffpress") / 1000, "#0.0"), {-199, -175}, 20);
    if (const double rate = sysVars.GetSysVar("cabinclimb"); rate != 0) {
        paint.glText(formatNumber(rate - kCabinRateOffset, "####0"), {-200, -155}, 20);
    }
}

void drawPressurisationBlock(Scene& scene) {
    Painter& paint = scene.paint;
    const auto placed = paint.translated({-112, -30});
    drawCabinPressure(scene, DeltaWidth::Own);

    paint.Mygllinewidth(1.2);
    drawOutflowValve(paint, {-120, -160});
    drawOutflowValve(paint, {-70, -160});

    const double outside = staticAirTemperature(scene.cockpit);
    paint.glText(PadFormat(std::abs(outside), outside < 0 ? " -0.0" : " +0.0"), {55, -175}, 18);
    paint.glText(totalFuelText(scene.cockpit), {53, -156}, 30);

    paint.glBlue();
    drawEicasLabels(paint, kValveAndFuelLabels);
    paint.glText(totalFuelUnit(scene.cockpit), {127, -146}, 14);
    paint.glText("1000", {130, -159}, 14);
}

void drawTwinFuelBlock(Scene& scene, bool& fuelAlertFlag) {
    Painter& paint = scene.paint;
    {
        const auto enlarged = paint.translated({60, 30}).scaled(kFuelGaugeScale);
        crtFuelQty(scene, fuelAlertFlag, FuelTank::Left, {-90, -165});
        crtFuelQty(scene, fuelAlertFlag, FuelTank::Right, {-10, -165});
        crtFuelQty(scene, fuelAlertFlag, FuelTank::Centre, {-50, -115});
        paint.glLightBlue();
        if (scene.cockpit.settings.oldFuelGauge) drawRoundTankCaptions(scene);
    }
    if (scene.cockpit.aircraft.is737) return;
    drawWeightLines(scene, "TOTAL FUEL ", {-88, -188});
    paint.glText(fuelUnitLabel(scene.cockpit), {-68, -165}, 10);
}

std::string totalFuelText(const Cockpit& cockpit) {
    return PadFormat(fuelOnBoard(cockpit) / 1000, "##0.0");
}

std::string_view totalFuelUnit(const Cockpit& cockpit) {
    return cockpit.settings.kgs ? "KGS X" : "LBS X";
}

}  // namespace zar
