#pragma once

#include "zar/draw/scene.h"
#include "zar/eicas/synoptic/buses.h"
#include "zar/eicas/synoptic/fuel_flow.h"
#include "zar/eicas/synoptic/hydraulics.h"

namespace zar {

/// Valves travel and pumps run on only while their page is drawn.
struct SynopticMemory {
    synoptic::TwinBuses twinBuses;
    synoptic::CrossfeedValves crossfeed;
    synoptic::DemandPumps demandPumps;
};

/// Draws the system page that `enginePageName` names; nothing for any other name.
void crtEngineSyn(Scene& scene, SynopticMemory& memory);

}  // namespace zar
