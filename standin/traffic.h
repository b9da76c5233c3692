#pragma once

#include <span>
#include <string>
#include <vector>

#include "standin/flight_state.h"
#include "standin/interface_area.h"

namespace standin {

/// An entry of the simulator's traffic table.
struct OtherAircraft {
    int id = 0;
    std::string callSign;
    Position position;
    double altitude = 0;
    double heading = 0;
    double groundSpeed = 0;
    double verticalSpeed = 0;
};

/// The aircraft that circle round the field, well clear of the scripted flight, at a time of day.
std::vector<OtherAircraft> trafficAt(double utcSeconds);

/// Replaces the traffic table.
void publishTraffic(std::span<const OtherAircraft> traffic, InterfaceArea& area);

}  // namespace standin
