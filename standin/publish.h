#pragma once

#include "standin/flight_state.h"
#include "standin/interface_area.h"

/// Physical values to interface words. On purpose this shares nothing with the link library, so
/// that it can catch the library being wrong.
namespace standin {

/// What a simulator works out anew in every frame.
void publishFlight(const FlightState& state, InterfaceArea& area);

/// What stays as it is until a client changes it: altimeter settings, power word, names.
void publishSetup(const FlightState& state, InterfaceArea& area);

}  // namespace standin
