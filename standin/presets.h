#pragma once

#include <optional>
#include <string_view>

#include "standin/flight_state.h"

/// Moments of a twin jet's flight from a field at 47 N 8 E, 1400 ft, with runway 09.
namespace standin {

/// On the threshold with the parking brake set and the engines at idle.
FlightState parked();
/// Rolling through 120 kt with flaps 5 and 95 percent N1.
FlightState takeoff();
/// 35000 ft and 265 kt on the autopilot, tracking 090 in a 50 kt wind from 300.
FlightState cruise();
/// On both beams of the ILS 110.30 "IZAR", 3 NM out at 140 kt, with the gear down and flaps 30.
FlightState approach();

/// One of the above by its name.
std::optional<FlightState> preset(std::string_view name);

}  // namespace standin
