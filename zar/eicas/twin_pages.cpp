#include "zar/eicas/twin_pages.h"

#include "zar/base/number_text.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLabelX = -55;

/// From engine 1's digits to those of engine 2.
constexpr Point kDigitColumnPitch{90, 0};

constexpr EicasLabel kDigitalLabels[] = {
    {"N", {-55, -30}},        {"2", {-48, -34}},        {"OIL PRESS", {-72, -70}},
    {"OIL TEMP", {-69, -90}}, {"OIL QTY", {-67, -110}}, {"VIB", {-56, -130}},
};

/// Leaves the label colour selected.
void drawN1AndEgt(Scene& scene, EngineDialMemory& memory) {
    drawDialPair(scene, memory, EngineDial::N1, {-100, 80});
    drawDialPair(scene, memory, EngineDial::Egt, {-100, 20});
    selectLabelColour(scene);
    drawSpoolLabel(scene.paint, "1", {kLabelX, 50});
    scene.paint.glText("EGT", {-58, -10}, 10);
}

/// In the column of engine 1.
void drawFlowDigits(Scene& scene, const EngineReadings& engine, double size) {
    if (scene.cockpit.display.fuelUsedShown) {
        return drawEngineReadout(scene, engine.fuelUsed, "     0", {-123, -50}, size);
    }
    const double flow = scaledFuelFlow(scene.cockpit.aircraft, engine);
    drawPaddedReadout(scene.paint, flow, " 0.00", {-110, -50}, size);
}

void drawBoxedFuelFlow(Scene& scene) {
    Painter& paint = scene.paint;
    const auto raised = paint.translated({0, 10});
    paint.glText(fuelFlowLabel(scene.cockpit), {kLabelX, -50}, 10);

    paint.glWhite();
    for (const int engine : kTwinEngines) {
        const auto column = paint.translated(kDigitColumnPitch * (engine - 1));
        if (engineDigitsLit(scene, engine)) {
            drawFlowDigits(scene, engineReadings(scene.cockpit, engine), 15);
        }
        paint.Mygllinewidth(2);
        paint.glBox({-112, -52}, {-73, -39});
    }
}

void drawUpperFuelFlow(Scene& scene, EngineDialMemory& memory) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.aircraft.non737Type || cockpit.aircraft.efis767) return;
    if (cockpit.settings.noFFOnUpper) return;

    selectLabelColour(scene);
    if (cockpit.settings.hideN2) return drawBoxedFuelFlow(scene);
    scene.paint.glText("FF", {kLabelX, -100}, 10);
    drawDialPair(scene, memory, EngineDial::FuelFlow, {-100, -100});
}

/// The row of arrows points to the secondary indications on the lower display.
void drawPrimaryPage767(Scene& scene, EngineDialMemory& memory) {
    Painter& paint = scene.paint;
    drawDialPair(scene, memory, EngineDial::N1, {35, 80});
    drawDialPair(scene, memory, EngineDial::Egt, {35, -10});
    paint.glWhite();
    drawEicasLabels(paint, {{"N1", {80, 47}}, {"EGT", {77, -45}}});

    const auto widened = paint.scaled(1.2, 1);
    paint.glBlue();
    paint.glText("V V V V V V V", {-105, -145}, 16);
}

void drawDigitColumn(Scene& scene, const EngineReadings& engine) {
    constexpr double kSize = 12;
    Painter& paint = scene.paint;
    paint.glWhite();
    if (engine.turning()) {
        drawPaddedReadout(paint, engine.n2, "  0.0", {-111, -30}, kSize);
        drawFlowDigits(scene, engine, kSize);
    }
    drawPaddedReadout(paint, engine.oilPressOrZero(), "00", {-100, -70}, kSize);
    paint.glText(formatNumber(engine.oilQty, "00"), {-100, -110}, kSize);
    drawPaddedReadout(paint, engine.vibration, "0.0", {-102, -130}, kSize);

    if (engine.oilTemp > scene.cockpit.aircraft.oilTempMax) paint.glRed();
    drawPaddedReadout(paint, engine.oilTemp, "##0", {-105, -90}, kSize);
}

}  // namespace

void drawPrimaryEnginePage(Scene& scene, EngineDialMemory& memory) {
    if (scene.cockpit.aircraft.eicas767) {
        drawPrimaryPage767(scene, memory);
    } else {
        drawN1AndEgt(scene, memory);
        if (!scene.cockpit.settings.hideN2) {
            drawSpoolLabel(scene.paint, "2", {kLabelX, -40}, 8);
            drawDialPair(scene, memory, EngineDial::N2, {-100, -40});
        }
    }
    drawUpperFuelFlow(scene, memory);
}

void drawReducedEnginePage(Scene& scene, EngineDialMemory& memory) {
    drawN1AndEgt(scene, memory);
    if (!scene.cockpit.settings.noFFOnUpper2) scene.paint.glText("FF", {kLabelX, -40}, 10);
    drawDialPair(scene, memory, EngineDial::FuelFlow, {-100, -45});
}

void drawDigitalEnginePage(Scene& scene, EngineDialMemory& memory) {
    drawN1AndEgt(scene, memory);
    drawEicasLabels(scene.paint, kDigitalLabels);
    scene.paint.glText(fuelFlowLabel(scene.cockpit), {kLabelX, -50}, 10);

    for (const int engine : kTwinEngines) {
        const auto column = scene.paint.translated(kDigitColumnPitch * (engine - 1));
        drawDigitColumn(scene, engineReadings(scene.cockpit, engine));
    }
}

}  // namespace zar
