#pragma once

#include "zar/draw/geometry.h"
#include "zar/primary/annunciated_modes.h"
#include "zar/primary/autopilot_status.h"
#include "zar/primary/flight_data_log.h"

namespace zar {

struct Scene;

struct AnnunciatorMemory {
    AnnunciatedModes modes;           ///< As last annunciated; the flight director follows them.
    bool singleChannelShown = false;  ///< The approach scales follow this.

    Stamp fmaSpeedChangeTime;
    Stamp fmaRollChangeTime;
    Stamp fmaPitchChangeTime;
    Stamp cwsRollOffTime;  ///< When control wheel steering was last seen off.
    Stamp cwsPitchOffTime;
    StatusLine status;
    FlightDataLog log;
};

/// The flight mode annunciator, in the style of the aircraft's attitude display. It also settles
/// the mode codes and writes the flight data log.
void crtPFDFMA(Scene& scene, AnnunciatorMemory& memory, Point origin);

}  // namespace zar
