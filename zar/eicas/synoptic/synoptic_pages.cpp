#include "zar/eicas/synoptic/synoptic_pages.h"

#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using namespace synoptic;

void crt77EngineSyn(Scene& scene, SynopticMemory& memory, std::string_view page) {
    if (page == "77SYNSTAT") return drawTwinStatus(scene);
    if (page == "77SYNELEC") return drawTwinElectrics(scene, memory.twinBuses);
    if (page == "77SYNHYD") return drawTwinHydraulics(scene);
    if (page == "77SYNFUEL") return drawTwinFuel(scene);
    if (page == "77SYNAIR") return drawTwinAir(scene);
    if (page == "77SYNDOOR") return drawTwinDoors(scene);
    if (page == "77SYNGEAR") return drawTwinGear(scene);
    if (page == "77SYNFCTL") return drawTwinFlightControls(scene);
}

}  // namespace

void crtEngineSyn(Scene& scene, SynopticMemory& memory) {
    const std::string_view page = scene.cockpit.display.enginePageName;
    if (page == "SYNSTAT") return drawQuadStatus(scene);
    if (page == "SYNELEC") return drawQuadElectrics(scene);
    if (page == "SYNFUEL") return drawQuadFuel(scene, memory.crossfeed);
    if (page == "SYNECS") return drawQuadAir(scene);
    if (page == "SYNHYD") return drawQuadHydraulics(scene, memory.demandPumps);
    if (page == "SYNDRS") return drawQuadDoors(scene);
    if (page == "SYNGEAR") return drawQuadGear(scene);
    crt77EngineSyn(scene, memory, page);
}

}  // namespace zar
