#pragma once

#include <optional>
#include <string>

#include "zar/state/aircraft_type.h"

// What the airspeed dials of the two classic panels mark alike. Speeds are knots.
namespace zar {

struct Cockpit;

/// The maximum speed while no flap detent gives one.
inline constexpr double kDefaultPlacard = 340;

/// Reads the flap lever, and publishes its position and its detent's label.
std::optional<FlapDetent> followFlapLever(Cockpit& cockpit);

/// `placard`, or the speed of the maximum Mach number if that is slower.
double machLimited(const Cockpit& cockpit, double placard);

/// The selected speed; a Mach number is converted.
double selectedKnots(const Cockpit& cockpit);

/// ".78"; empty at speeds where the Mach number does not matter.
std::string machWindowText(double mach);

}  // namespace zar
