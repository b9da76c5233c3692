#pragma once

#include "zar/primary/altitude_tape.h"
#include "zar/primary/attitude_indicator.h"
#include "zar/primary/attitude_sphere.h"
#include "zar/primary/flight_director.h"
#include "zar/primary/mode_annunciator.h"
#include "zar/primary/speed_tape.h"

namespace zar {

/// What the instruments of the primary flight display remember from frame to frame.
struct PrimaryMemory {
    AttitudeMemory attitude;
    FlightDirectorMemory flightDirector;
    AnnunciatorMemory annunciator;
    SpeedTapeMemory speedTape;
    AltitudeTapeMemory altitudeTape;
    SphereMemory sphere;
};

}  // namespace zar
