#pragma once

#include "zar/eicas/synoptic/symbols.h"
#include "zar/eicas/synoptic/synoptic_pages.h"

// The pages, each round the origin of the lower display.

namespace zar::synoptic {

void drawTwinStatus(Scene& scene);
void drawTwinElectrics(Scene& scene, TwinBuses& buses);
void drawTwinHydraulics(Scene& scene);
void drawTwinFuel(Scene& scene);
void drawTwinAir(Scene& scene);
void drawTwinDoors(Scene& scene);
void drawTwinGear(Scene& scene);
void drawTwinFlightControls(Scene& scene);

void drawQuadStatus(Scene& scene);
void drawQuadElectrics(Scene& scene);
void drawQuadFuel(Scene& scene, CrossfeedValves& valves);
void drawQuadAir(Scene& scene);
void drawQuadHydraulics(Scene& scene, DemandPumps& pumps);
void drawQuadDoors(Scene& scene);
void drawQuadGear(Scene& scene);

}  // namespace zar::synoptic
