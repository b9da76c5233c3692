#pragma once

#include <string>

#include "zar/draw/scene.h"

// The cabin and fuel blocks that stand beside and below the engines.

namespace zar {

/// Duct pressures, cabin altitude and rate, landing altitude and differential pressure.
void drawCabinPressure(Scene& scene);

/// The same with the outflow valves, the total fuel and the outside temperature.
void drawPressurisationBlock(Scene& scene);

/// The three tanks of a twin, with their captions.
void drawTwinFuelBlock(Scene& scene, bool& fuelAlertFlag);

/// The fuel on board in thousands, as a readout and as the first line of its unit.
std::string totalFuelText(const Cockpit& cockpit);
std::string_view totalFuelUnit(const Cockpit& cockpit);

}  // namespace zar
