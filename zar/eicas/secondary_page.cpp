#include <algorithm>
#include <array>

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/overlays.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/eicas/twin_pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kDigitSize = 15;
constexpr double kScaleHeight = 35;

/// A vertical scale: where its zero lies, and the value at its top.
struct Scale {
    double zero;
    double full;

    constexpr double y(double value) const { return zero + value / full * kScaleHeight; }
};

constexpr Scale kPressure{-30, 100};
constexpr Scale kTemperature{-80, 140};
constexpr Scale kVibration{-150, 5};

/// One engine's half of the page.
struct Side {
    int engine;
    std::string_view crossBleedFlag;
    double dialX;
    double scaleX;
    double inwards;  ///< The direction from the scale to the middle of the page.
    double pressureX, temperatureX, quantityX, vibrationX;
    std::string_view pressureIndent;
    std::string_view temperaturePattern;
    std::string_view poundsUsedPattern;
    bool quantityRightAligned;  ///< Else a quantity beyond the scale grows to the right.
};

constexpr Side kSides[] = {
    {1, "xbldflag1", -100, -80, 1, -114, -114, -100, -108, " ", " ##0", "    0", false},
    {2, "xbldflag2", 0, -20, -1, -13, -13, -13, -13, "", " #0", "   0", true},
};

void drawFuelFlow(Scene& scene, const Side& side, const EngineReadings& engine) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.display.fuelUsedShown) {
        const std::string_view pattern = cockpit.settings.kgs ? "   0" : side.poundsUsedPattern;
        drawEngineReadout(scene, engine.fuelUsed, pattern, {side.dialX - 14, 25}, kDigitSize);
    } else {
        const double flow = scaledFuelFlow(cockpit.aircraft, engine);
        drawEngineReadout(scene, flow, "0.00", {side.dialX - 13, 25}, kDigitSize);
    }
}

void drawDigits(Scene& scene, const Side& side, const EngineReadings& engine) {
    Painter& paint = scene.paint;
    paint.glWhite();
    const std::string quantity = side.quantityRightAligned ? PadFormat(engine.oilQty, "00")
                                                           : formatNumber(engine.oilQty, "00");
    paint.glText(quantity, {side.quantityX, -98}, kDigitSize);
    drawPaddedReadout(paint, engine.vibration, "0.0", {side.vibrationX, -137}, kDigitSize);

    const bool cutOff = scene.sysVars.GetSysVar(side.engine == 1 ? "cutoffl" : "cutoffR") == 1;
    if (!engineDigitsLit(scene, side.engine) && cutOff) return;
    paint.glText(join(side.pressureIndent, PadFormat(engine.oilPressOrZero(), "  0")),
                 {side.pressureX, -17}, kDigitSize);
    if (engine.oilTemp > scene.cockpit.aircraft.oilTempMax) paint.glRed();
    drawPaddedReadout(paint, engine.oilTemp, side.temperaturePattern, {side.temperatureX, -67},
                      kDigitSize);
}

/// On the scale at `y`, pointing at it from the middle of the page.
void drawPointer(Painter& paint, double y) { paint.glTriangle({8, y - 3}, {0, y}, {8, y + 3}); }

/// The scale lies on x = 0, and +x is inwards.
Placement onScale(Painter& paint, const Side& side) {
    return paint.translated({side.scaleX, 0}).scaled(side.inwards, 1);
}

void drawLimitMarks(Painter& paint, const AircraftType& aircraft) {
    const double lowPressure = kPressure.y(aircraft.oilPressMin);
    const double highTemperature = kTemperature.y(aircraft.oilTempMax);

    paint.Mygllinewidth(2);
    paint.glDefaultColor();
    paint.glLine({0, lowPressure + 2}, {0, lowPressure});
    paint.glAmber();
    paint.strip({{3, lowPressure}, {0, lowPressure}, {0, kPressure.zero}});

    paint.Mygllinewidth(3);
    paint.glRed();
    for (const double y : {kPressure.zero, kTemperature.y(kTemperature.full)}) {
        paint.glLine({-2, y}, {5, y});
    }

    paint.Mygllinewidth(4);
    paint.glAmber();
    paint.glLine({0, highTemperature}, {4, highTemperature});
}

/// The pointers of oil pressure and temperature, in the width that is in force.
void drawOilPointers(Painter& paint, const EngineReadings& engine, const AircraftType& aircraft) {
    paint.glWhite();
    drawPointer(paint, kPressure.y(std::min(engine.oilPressOrZero(), 110.0)));

    if (engine.oilTemp > aircraft.oilTempMax) paint.glRed();
    const bool pegged = engine.oilTemp > 120;
    drawPointer(paint, kTemperature.y(pegged ? kTemperature.full : std::max(engine.oilTemp, 0.0)));
}

}  // namespace

void drawSecondaryEnginePage(Scene& scene, EngineDialMemory& memory) {
    Painter& paint = scene.paint;
    const Cockpit& cockpit = scene.cockpit;
    const auto shifted = paint.translated({24, 0});
    drawDialPair(scene, memory, EngineDial::N2, {kSides[0].dialX, 80});
    for (const Side& side : kSides) {
        if (!scene.sysVars.isOn(side.crossBleedFlag)) continue;
        paint.glMagenta();
        paint.glText("X-BLD", {side.dialX + 5, 97}, 11);
    }

    selectLabelColour(scene);
    paint.call(List::SecondaryEnginePage);
    selectLabelColour(scene);
    paint.glText(fuelFlowLabel(cockpit), {-55, 25}, 10);
    paint.glWhite();
    const std::array<EngineReadings, 2> engines{engineReadings(cockpit, 1),
                                                engineReadings(cockpit, 2)};
    for (const Side& side : kSides) {
        if (engineDigitsLit(scene, side.engine))
            drawFuelFlow(scene, side, engines[side.engine - 1]);
    }

    // Engine 2's digits come after engine 1's pointers, so its own pointers and those of the
    // vibration are outlined in the width that the digits leave.
    const auto& [left, right] = kSides;
    drawDigits(scene, left, engines[0]);
    for (const Side& side : kSides) {
        const auto placed = onScale(paint, side);
        drawLimitMarks(paint, cockpit.aircraft);
    }
    paint.glWhite();
    paint.Mygllinewidth(1);
    {
        const auto placed = onScale(paint, left);
        drawOilPointers(paint, engines[0], cockpit.aircraft);
    }
    drawDigits(scene, right, engines[1]);
    {
        const auto placed = onScale(paint, right);
        drawOilPointers(paint, engines[1], cockpit.aircraft);
    }
    paint.glWhite();
    for (const Side& side : {right, left}) {
        const auto placed = onScale(paint, side);
        drawPointer(paint, kVibration.y(engines[side.engine - 1].vibration));
    }
    DoDimmer(scene, DimmedDisplay::LowerEicas);
}

}  // namespace zar
