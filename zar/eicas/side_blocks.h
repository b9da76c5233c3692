#pragma once

#include <string>

#include "zar/draw/scene.h"

// The cabin and fuel blocks that stand beside and below the engines.

namespace zar {

/// Where the delta before "P" takes its line width from.
enum class DeltaWidth {
    Own,      ///< 1.5.
    InForce,  ///< What the drawer before left, a caption's outline with line-smoothed fonts.
};

/// Duct pressures, cabin altitude and rate, landing altitude and differential pressure. Leaves
/// the line width at 1.5, or at the outline width of its last value with line-smoothed fonts.
void drawCabinPressure(Scene& scene, DeltaWidth delta);

/// The same with the outflow valves, the total fuel and the outside temperature.
void drawPressurisationBlock(Scene& scene);

/// The three tanks of a twin, with their captions.
void drawTwinFuelBlock(Scene& scene, bool& fuelAlertFlag);

/// The fuel on board in thousands, as a readout and as the first line of its unit.
std::string totalFuelText(const Cockpit& cockpit);
std::string_view totalFuelUnit(const Cockpit& cockpit);

}  // namespace zar
