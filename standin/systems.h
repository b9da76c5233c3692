#pragma once

#include <string>

#include "standin/flight_state.h"
#include "standin/interface_area.h"

/// A healthy aircraft's generators, pumps, valves and packs, as named system variables.
namespace standin {

/// The "sysvar.txt" that names them, and the simulator's own engine words.
std::string systemVariableFile();

void publishSystems(const FlightState& state, InterfaceArea& area);

}  // namespace standin
