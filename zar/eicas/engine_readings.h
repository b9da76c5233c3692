#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct AircraftType;

/// The engines of a twin.
inline constexpr std::array<int, 2> kTwinEngines{1, 2};

/// The simulator's hydraulic pressure words count this much for 1 psi.
inline constexpr double kRawPerPsi = 3.674;
/// And those of the systems program.
inline constexpr double kReportedPerPsi = 3.5;

/// One engine's values in the units that the crew reads. All are finite.
struct EngineReadings {
    double n1 = 0;         ///< Percent.
    double n2 = 0;         ///< Percent.
    double egt = 0;        ///< Degrees C.
    double fuelFlow = 0;   ///< Thousands an hour, in the unit of weight.
    double fuelUsed = 0;   ///< In the unit of weight.
    double oilPress = 0;   ///< Psi; the simulator may make it negative.
    double oilTemp = 0;    ///< Degrees C.
    double oilQty = 0;     ///< Percent, up to 99.
    double vibration = 0;  ///< 0 to 5.
    double lever = 0;      ///< Percent.

    bool turning() const { return n2 > 0.1; }
    double oilPressOrZero() const { return oilPress > 0 ? oilPress : 0; }
    /// An N1 that no engine reaches is a bad value and shows as 0.
    double plausibleN1() const { return n1 > 150 ? 0 : n1; }
};

EngineReadings engineReadings(const Cockpit& cockpit, int engine);

/// The fuel flow of the round-dial pages, which the aircraft type may scale.
double scaledFuelFlow(const AircraftType& aircraft, const EngineReadings& engine);

/// The systems program's start state of an engine.
namespace manual_start {
inline constexpr int kInProgress = 1;
inline constexpr int kValveIgnored = 4;
}  // namespace manual_start

int manualStartState(Scene& scene, int engine);

/// During a manual start the digits stay dark until the engine turns.
bool engineDigitsLit(Scene& scene, int engine);

/// `pounds` in the unit of weight that the displays use.
double inWeightUnit(const Cockpit& cockpit, double pounds);

/// All fuel on board, in that unit.
double fuelOnBoard(const Cockpit& cockpit);

/// The outside air temperature, degrees C: the total temperature less the ram rise.
double staticAirTemperature(const Cockpit& cockpit);

}  // namespace zar
