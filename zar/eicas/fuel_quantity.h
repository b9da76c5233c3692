#pragma once

#include "zar/draw/scene.h"

namespace zar {

enum class FuelTank { Left = 1, Right = 2, Centre = 3 };

/// One tank as a round gauge. In the box style the centre tank draws the block of all three, and
/// the others nothing. `fuelAlertFlag` tells whether any tank shows a caution.
void crtFuelQty(Scene& scene, bool& fuelAlertFlag, FuelTank tank, Point position);

/// The instructor has failed the fuel quantity display.
bool fuelDisplayFailed(const Cockpit& cockpit);

/// "FUEL KG" or "FUEL LB".
std::string_view fuelUnitLabel(const Cockpit& cockpit);

/// The total fuel after `caption`, and below it the gross weight.
void drawWeightLines(Scene& scene, std::string_view caption, Point start);

}  // namespace zar
