#include "zar/eicas/small_dials.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/dial_face.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kStarterCutOutN2 = 56;
constexpr double kHighestPlausibleN2 = 340;
constexpr double kDegreesPerN2 = 1.75;

constexpr PerEngine<std::string_view> kPastCutOut{
    {"Eng1StrtH", "Eng2StrtH", "Eng3StrtH", "Eng4StrtH"}};

constexpr double kFlowSweep = kEngineDialEnd - kEngineDialZero;

/// A scale beyond the first comes from a bad value, and goes back to the second.
constexpr double kLargestFlowScale = 100;
constexpr double kFallbackFlowScale = 36;

void fillUpTo(Scene& scene, double angle) {
    if (scene.cockpit.aircraft.eicas767) return;
    scene.paint.myglColor5f(kDialSectorGrey);
    fillDialSector(scene.paint, kEngineDialZero, angle);
}

void drawFlowFace(Scene& scene, double angle) {
    constexpr Point kLabelOffsets[] = {{-2, -3}, {-4, 0}, {-2, 0}};
    Painter& paint = scene.paint;
    fillUpTo(scene, angle);
    paint.glWhite();
    drawDialNeedle(paint, angle);

    for (int thirds = 1; const Point offset : kLabelOffsets) {
        const Point place = compassPoint(23, kEngineDialZero + kFlowSweep * thirds / 3) + offset;
        paint.glText(plainText(scene.cockpit.settings.fuelFlowMax * thirds / 3), place, 9);
        ++thirds;
    }
    paint.call(List::FuelFlowDial);
}

}  // namespace

void crtN2Dial(Scene& scene, int engine, Point centre) {
    const double measured = engineReadings(scene.cockpit, engine).n2;
    if (scene.cockpit.link.systemsPresent) {
        scene.sysVars.SetSysVar(kPastCutOut[engine], measured > kStarterCutOutN2 ? 1 : 0);
    }
    const double n2 = measured > kHighestPlausibleN2 ? 0 : measured;
    const double angle = kEngineDialZero + kDegreesPerN2 * n2;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(centre);
    fillUpTo(scene, angle);
    paint.glWhite();
    paint.call(List::N2Dial);
    drawDialNeedle(paint, angle);
    drawEngineReadout(scene, n2, "  0.0", kDialReadout, kDialReadoutSize);
}

double grownFuelFlowScale(double fuelFlowMax, double flow) {
    constexpr double kStep = 6;
    const double wanted = flow > fuelFlowMax ? flow * 1.1 : fuelFlowMax;
    double scale = finiteOr(std::floor(wanted / kStep) * kStep);
    if (scale < flow) scale += kStep;
    return scale < kStep ? kStep : scale;
}

void crtFFDial(Scene& scene, int engine, Point position) {
    Cockpit& cockpit = scene.cockpit;
    Settings& settings = cockpit.settings;
    const int page = cockpit.display.lowerEicasPage;
    if (settings.noFFOnUpper && page == kPrimaryEnginePage) return;
    if (settings.noFFOnUpper2 && page == kReducedEnginePage) return;

    const EngineReadings readings = engineReadings(cockpit, engine);
    const double flow = readings.n1 != 0 ? scaledFuelFlow(cockpit.aircraft, readings) : 0;
    const double scale = grownFuelFlowScale(settings.fuelFlowMax, flow);
    settings.fuelFlowMax = scale > kLargestFlowScale ? kFallbackFlowScale : scale;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(position + Point{0, 5});
    paint.Mygllinewidth(2);
    if (cockpit.aircraft.is737 && page == kReducedEnginePage) {
        paint.translate({-15, -5});
        paint.glWhite();
        paint.glBox({2, 2}, {41, 15});
    } else {
        drawFlowFace(scene, kEngineDialZero + kFlowSweep * flow / scale);
    }

    if (cockpit.display.fuelUsedShown) {
        drawEngineReadout(scene, std::floor(readings.fuelUsed), "   0", {8, 4}, 15);
    } else if (readings.turning()) {
        // Fixed to the box's five places: a flow of 100 or more loses its first digit.
        scene.paint.glText(PadFormat(flow, " 0.00"), {4, 4}, 15);
    }
}

}  // namespace zar
