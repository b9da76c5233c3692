#include "zar/eicas/engine_readings.h"

#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kKilogramsPerPound = 0.4536;

constexpr PerEngine<std::string_view> kManualStart{
    {"ManEngstart1", "ManEngstart2", "ManEngstart3", "ManEngstart4"}};

double fromRaw(double raw, double fullScale) { return finiteOr(raw / kRawFullScale * fullScale); }

}  // namespace

EngineReadings engineReadings(const Cockpit& cockpit, int engine) {
    const ShownEngine shown = cockpit.engines.shown(engine);
    return {
        .n1 = finiteOr(shown.n1),
        .n2 = finiteOr(shown.n2),
        .egt = finiteOr(shown.egt),
        .fuelFlow = inWeightUnit(cockpit, shown.fuelFlow / 1000),
        .fuelUsed = inWeightUnit(cockpit, cockpit.engines.fuelUsed[engine]),
        .oilPress = fromRaw(shown.oilPress, 55),
        .oilTemp = fromRaw(shown.oilTemp, 140),
        .oilQty = fromRaw(shown.oilQty, 99),
        .vibration = fromRaw(shown.vibration, 5),
        .lever = finiteOr(shown.throttle),
    };
}

double scaledFuelFlow(const AircraftType& aircraft, const EngineReadings& engine) {
    return aircraft.ffFactor > 0 ? finiteOr(engine.fuelFlow * aircraft.ffFactor) : engine.fuelFlow;
}

int manualStartState(Scene& scene, int engine) {
    return nearest(scene.sysVars.GetSysVar(kManualStart[engine]));
}

bool engineDigitsLit(Scene& scene, int engine) {
    return engineReadings(scene.cockpit, engine).turning() ||
           manualStartState(scene, engine) != manual_start::kInProgress;
}

double inWeightUnit(const Cockpit& cockpit, double pounds) {
    return finiteOr(cockpit.settings.kgs ? pounds * kKilogramsPerPound : pounds);
}

double fuelOnBoard(const Cockpit& cockpit) {
    const AircraftType& aircraft = cockpit.aircraft;
    const double gross = aircraft.grossWeight;
    return inWeightUnit(cockpit, gross - aircraft.payload - aircraft.netWeight);
}

double staticAirTemperature(const Cockpit& cockpit) {
    constexpr double kSquareKnotsPerDegree = 7592;
    const SimFlightData& flight = cockpit.flight;
    return flight.totalAirTemperature() - flight.tas * flight.tas / kSquareKnotsPerDegree;
}

}  // namespace zar
