#include "zar/eicas/dial_columns.h"

#include "zar/eicas/fuel_quantity.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kColumnPitch = 70;
constexpr double kCaptionX = 46;  ///< Clear of the last engine's readout boxes.

struct DialRow {
    EngineDial dial;
    double y;
};

constexpr DialRow kRows[] = {
    {EngineDial::N1, 80},
    {EngineDial::Egt, 20},
    {EngineDial::N2, -40},
    {EngineDial::FuelFlow, -100},
};

/// The centre gauge names itself ("CTR", "CONFIG" or "NO TANK VALUE") where its letter "C" would
/// stand, so it takes no letter: the two would print over each other.
constexpr EicasLabel kTankLetters[] = {{"L", {-143, -158}, 12}, {"R", {-3, -158}, 12}};
constexpr Point kBesideBlockTotal{-50, -198};

/// The last engine stands on x = 0.
void drawColumns(Scene& scene, EngineDialMemory& memory, int engineCount) {
    for (const auto& [dial, y] : kRows) {
        for (int engine = engineCount; engine >= 1; --engine) {
            drawEngineDial(scene, memory, dial, engine, {kColumnPitch * (engine - engineCount), y});
        }
    }
    Painter& paint = scene.paint;
    paint.glLightBlue();
    drawSpoolLabel(paint, "1", {kCaptionX, 80}, 8);
    drawSpoolLabel(paint, "2", {kCaptionX, -40}, 8);
    drawEicasLabels(paint, {{"EGT", {kCaptionX - 2, 20}}, {"FF", {kCaptionX, -100}}});
}

}  // namespace

void drawThreeEngineDials(Scene& scene, EngineDialMemory& memory) {
    Painter& paint = scene.paint;
    drawColumns(scene, memory, 3);

    const auto reduced = paint.translated({-12, -25}).scaled(0.8);
    crtFuelQty(scene, memory.fuelAlertFlag, FuelTank::Left, {-140, -165});
    crtFuelQty(scene, memory.fuelAlertFlag, FuelTank::Right, {0, -165});
    crtFuelQty(scene, memory.fuelAlertFlag, FuelTank::Centre, {-70, -155});

    const Settings& settings = scene.cockpit.settings;
    const std::string_view caption = settings.kgs ? "TOTAL FUEL KG" : "TOTAL FUEL LB";
    paint.glLightBlue();
    if (!settings.oldFuelGauge) return drawWeightLines(scene, caption, kBesideBlockTotal);
    drawEicasLabels(paint, kTankLetters);
    drawWeightLines(scene, caption, {-100, -188});
}

void drawFourEngineDials(Scene& scene, EngineDialMemory& memory) {
    drawColumns(scene, memory, 4);
    crtFuelQty(scene, memory.fuelAlertFlag, FuelTank::Left, {-150, -165});
    crtFuelQty(scene, memory.fuelAlertFlag, FuelTank::Right, {-50, -165});

    drawWeightLines(scene, "TOTAL FUEL ", {-138, -188});
    scene.paint.glText(fuelUnitLabel(scene.cockpit), {-118, -165}, 10);
    if (!scene.cockpit.settings.oldFuelGauge) return;  // no gauges to number
    drawEicasLabels(scene.paint, {{"1", {-153, -158}, 12}, {"2", {-53, -158}, 12}});
}

}  // namespace zar
