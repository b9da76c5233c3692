#include "zar/eicas/engine_lights.h"

#include "zar/base/clock.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// The bits of an engine's byte of the warning word
constexpr int kStartValve = 1;
constexpr int kFilterBypass = 2;
constexpr int kLowOilPressure = 4;
constexpr int kStartValveStuck = 8;

/// Plus the engine's number: the instructor's failures that hold the start valve open.
constexpr int kEngineFailure = 7000060;
constexpr int kStartValveFailure = 7000210;
/// Plus the engine's number: `fireStatus` of a burning engine.
constexpr int kEngineFire = 50;

constexpr double kStoppedN2 = 5;
constexpr double kStartedN2 = 50;
constexpr double kRunningN2 = 54;
constexpr double kStarterCutOutN2 = 56;
constexpr double kFlashSeconds = 10;

struct Light {
    std::string_view upper;
    std::string_view lower;
    double bottom;
    double upperLegendY;
    double leftLegendX;  ///< Of engine 1.
};

constexpr Light kStartValveLight{"START VALVE", "OPEN", 96, 108, 53};
constexpr Light kFilterLight{"OIL FILTER", "BYPASS", 76, 89, 54};
constexpr Light kLowOilLight{"LOW OIL", "PRESSURE", 56, 69, 54};

/// The valve stays shown open until N2 falls.
bool startValveLit(Scene& scene, const EngineLightState& state, int engine, int warnings) {
    Cockpit& cockpit = scene.cockpit;
    bool& open = engine == 1 ? cockpit.engines.startValveOpen1 : cockpit.engines.startValveOpen2;
    const double n2 = engineReadings(cockpit, engine).n2;
    const int start = manualStartState(scene, engine);

    if (cockpit.link.systemsPresent) {
        const bool manual = start == manual_start::kInProgress;
        if (!manual && n2 < kStarterCutOutN2) open = true;
        if (manual && n2 < kStoppedN2) open = false;
    }
    const int failure = cockpit.systems.failureCode;
    if (failure == kEngineFailure + engine || failure == kStartValveFailure + engine) open = true;

    const bool starting =
        hasAny(warnings, kStartValve) && n2 <= kStartedN2 && start != manual_start::kValveIgnored;
    const bool reported = starting || hasAny(warnings, kStartValveStuck);
    const bool lit = reported || open;
    open = reported || (open && n2 >= state.lastN2 && n2 >= kStoppedN2);
    return lit;
}

/// A loss of pressure on a running engine flashes at first, except during the take-off.
bool lowOilLit(Scene& scene, EngineLightState& state, int engine, int warnings) {
    const Cockpit& cockpit = scene.cockpit;
    const EngineReadings readings = engineReadings(cockpit, engine);
    const double now = scene.clock.now();

    const bool low =
        hasAny(warnings, kLowOilPressure) || readings.oilPress < cockpit.aircraft.oilPressMin;
    if (!low || cockpit.link.standAloneMode) {
        state.lowOilRunTime.clear();
        state.lowOilAtLowN2 = false;
        return false;
    }

    const bool running = readings.n2 > kRunningN2;
    if (!running) state.lowOilAtLowN2 = true;
    if (!state.lowOilAtLowN2 && !state.lowOilRunTime.isSet()) state.lowOilRunTime.set(now);
    if (cockpit.flight.radioAlt < 400 && cockpit.flight.ias > 80) state.lowOilRunTime.clear();

    const bool flashing = running && state.lowOilRunTime.within(kFlashSeconds, now) &&
                          cockpit.systems.fireStatus != kEngineFire + engine;
    return !flashing || scene.clock.inFirstHalfSecond();
}

void drawLight(Painter& paint, const Light& light, int engine, bool lit) {
    if (lit) {
        paint.myglColor5f({0.7, 0.7, 0});
        paint.fillRect({engine == 1 ? 25 : 91, light.bottom, 59, 18});
    }
    const double x = engine == 1 ? light.leftLegendX : 119;
    paint.myglColor5f(lit ? kBlack : Colour{0.1, 0.1, 0});
    paint.glTextCenter(light.upper, {x, light.upperLegendY}, 10);
    paint.glTextCenter(light.lower, {x, light.upperLegendY - 8}, 10);
}

}  // namespace

void drawEngineLights(Scene& scene, EngineLightsMemory& memory, bool fuelAlertFlag) {
    Painter& paint = scene.paint;
    const auto saved = paint.saved();
    if (scene.cockpit.display.lowerEicasPage == kCompactEnginePage) {
        paint.scale(1, 0.87);
        paint.translate({0, 21});
    }
    paint.call(List::EngineAlertFrames);

    const int warningWord = scene.link.fsEnginesWarn();
    for (const int engine : kTwinEngines) {
        EngineLightState& state = memory.engines[engine];
        const int warnings = warningWord >> (8 * (engine - 1));
        drawLight(paint, kStartValveLight, engine, startValveLit(scene, state, engine, warnings));
        drawLight(paint, kFilterLight, engine, hasAny(warnings, kFilterBypass));
        drawLight(paint, kLowOilLight, engine, lowOilLit(scene, state, engine, warnings));
        state.lastN2 = engineReadings(scene.cockpit, engine).n2;
    }

    if (fuelAlertFlag != memory.errfuelWritten) {
        scene.sysVars.SetSysVar("errfuel", fuelAlertFlag ? 1 : 0);
        memory.errfuelWritten = fuelAlertFlag;
    }
}

}  // namespace zar
