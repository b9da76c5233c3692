#include "zar/eicas/classic_gauges.h"

#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/eicas/dial_face.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kRadius = 28;
constexpr double kLabelSize = 9;

/// The lengths of the marks inside and outside the rim.
constexpr double kIn = -3;
constexpr double kOut = 3;

enum class Band { White, Yellow, Red };
using enum Band;

struct RimArc {
    Band band;
    double from;
    double to;
};

struct RimMark {
    Band band;
    double angle;
    double length;
};

void select(Painter& paint, Band band) {
    switch (band) {
        case White: return paint.glWhite();
        case Yellow: return paint.glDimmedYellow();
        case Red: return paint.glRed();
    }
}

/// Leaves white selected.
void drawFace(Painter& paint, Several<RimArc> arcs, Several<RimMark> marks,
              Several<EicasLabel> labels) {
    for (const auto& [band, from, to] : arcs) {
        select(paint, band);
        paint.glArc({}, kRadius, from, to, 5);
    }
    for (const auto& [band, angle, length] : marks) {
        select(paint, band);
        paint.glArcLine({}, kRadius, angle, length);
    }
    paint.glWhite();
    for (const EicasLabel& label : labels) paint.glText(label.text, label.start, kLabelSize);
}

void drawOilPressure(Painter& paint, double psi) {
    drawFace(paint, {{Red, 115, 155}, {Yellow, 155, 195}, {White, 195, 425}},
             {{Red, 115, kIn},
              {Yellow, 155, kOut},
              {White, 195, kOut},
              {White, 270, kIn},
              {White, 425, kIn}},
             {{"50", {-24, -2}}, {"100", {7, 7}}, {"0", {18, -11}}});
    drawDialNeedle(paint, 115 + psi / 100 * 310, kRadius);
}

void drawOilTemperature(Painter& paint, double celsius, double limit) {
    drawFace(paint, {{White, 115, 320}, {Yellow, 320, 340}, {Red, 340, 375}},
             {{White, 115, kIn},
              {White, 165, kIn},
              {White, 215, kIn},
              {White, 270, kIn},
              {Yellow, 320, kOut},
              {Red, 340, kOut},
              {Red, 375, kIn}},
             {{"100", {-24, -2}}, {"200", {3, 15}}, {"0", {4, -21}}});
    if (celsius > limit) paint.glRed();
    drawDialNeedle(paint, 165 + celsius / 200 * 210, kRadius);
}

void drawVibration(Painter& paint, double units) {
    constexpr Point kLabelOffsets[] = {{0, 0}, {0, -2}, {1, -4}, {-3, -7}, {-6, -4}, {-7, -3}};
    const auto angleOf = [](double value) { return 210 + 54 * value; };
    const double angle = angleOf(units);

    // Even no vibration at all shows a sliver.
    paint.myglColor5f(Colour::grey(0.5));
    fillDialSector(paint, std::min(angleOf(0), angle - 5), angle, kRadius);

    paint.glWhite();
    drawDialNeedle(paint, angle, kRadius);
    for (int value = 0; const Point offset : kLabelOffsets) {
        paint.glText(plainText(value), compassPoint(25, angleOf(value)) + offset, kLabelSize);
        ++value;
    }
    // The scale comes after its figures: with line-smoothed fonts it takes their outline width.
    paint.glArc({}, kRadius, angleOf(0), angleOf(5), 5);
    for (int value = 0; value <= 5; ++value) paint.glArcLine({}, kRadius, angleOf(value), kIn);
}

/// The scale is stretched around the working pressure.
double hydraulicAngle(double psi) {
    const double thousands = psi / 1000;
    if (thousands < 1) return 130 + thousands * 50;
    if (thousands < 2) return 180 + (thousands - 1) * 45;
    if (thousands < 3) return 225 + (thousands - 2) * 100;
    return 325 + (thousands - 3) * 80;
}

/// Eases both systems, and gives the pressure of one in psi.
double smoothedPressure(Scene& scene, ClassicGaugeMemory& memory, int system) {
    const bool fromSystems = scene.cockpit.link.systemsPresent;
    const auto simulated = scene.link.fsHydraulics().pressure;
    for (std::size_t i = 0; double& smooth : memory.hydPressSmooth.items) {
        const double raw = simulated[i] < 0.1 ? 0 : simulated[i];
        smooth = eased(smooth, fromSystems ? scene.cockpit.systems.systemsValues[i] : raw, 30);
        ++i;
    }
    const double psi = memory.hydPressSmooth[system] / kRawPerPsi;
    return !fromSystems && psi > 3000 ? 3010 : psi;
}

void drawHydraulicPressure(Painter& paint, double psi) {
    drawFace(
        paint,
        {{Red, 130, 220},
         {Yellow, 220, 255},
         {White, 255, 330},
         {Yellow, 330, 350},
         {Red, 350, 400}},
        {{White, 320, kIn},
         {Red, 350, kIn},
         {Red, 400, kIn},
         {Red, 130, kIn},
         {Red, 180, kIn},
         {Red, 220, kIn},
         {Yellow, 250, kOut}},
        {{"4", {11, 14}}, {"0", {14, -17}}, {"1", {-1, -21}}, {"2", {-16, -16}}, {"3", {-16, 12}}});
    drawDialNeedle(paint, hydraulicAngle(psi), kRadius);
}

void drawQuantity(Scene& scene, double percent) {
    scene.paint.glWhite();
    scene.paint.glBox({10, 10}, {29, 22});
    scene.paint.glText(plainText(floorToInt(percent)), {16, 12}, 11);
}

}  // namespace

void OldEICAS(Scene& scene, ClassicGaugeMemory& memory, int engine, ClassicGauge kind,
              Point centre) {
    Painter& paint = scene.paint;
    const EngineReadings readings = engineReadings(scene.cockpit, engine);
    const auto placed = paint.translated(centre);
    paint.Mygllinewidth(2);

    switch (kind) {
        case ClassicGauge::OilPressure: return drawOilPressure(paint, readings.oilPress);
        case ClassicGauge::OilTemperature:
            return drawOilTemperature(paint, readings.oilTemp, scene.cockpit.aircraft.oilTempMax);
        case ClassicGauge::OilQuantity: return drawQuantity(scene, readings.oilQty);
        case ClassicGauge::Vibration: return drawVibration(paint, readings.vibration);
        case ClassicGauge::HydraulicPressure:
            return drawHydraulicPressure(paint, smoothedPressure(scene, memory, engine));
        case ClassicGauge::HydraulicQuantity:
            return drawQuantity(scene, scene.cockpit.systems.hydQty[engine] / kRawFullScale * 100);
    }
}

}  // namespace zar
