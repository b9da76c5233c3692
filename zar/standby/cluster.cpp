#include "zar/standby/cluster.h"

#include "zar/link/sim_link.h"
#include "zar/standby/standby_dials.h"
#include "zar/standby/standby_memory.h"
#include "zar/standby/trim_gauges.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

bool horizonIsAnalog(const Cockpit& cockpit, StandbyMemory& memory) {
    const Settings& settings = cockpit.settings;
    return memory.horizon767.standbyFollows() ? settings.analogHorizon767 : settings.analogHorizon;
}

/// Only the dials drawn mend a zoom too small to see.
void drawDials(Scene& scene, StandbyMemory& memory, double stbyBaroInHg) {
    Cockpit& cockpit = scene.cockpit;
    const Settings& settings = cockpit.settings;
    const auto upper = [&] { return standbyMount(cockpit, elStandbyAltimeter); };
    const auto lower = [&] { return standbyMount(cockpit, elStandbySpeed); };
    if (settings.isis || settings.standbySpdAltRMI) {
        if (!settings.isis) crtStbySpdAlt(scene, upper(), stbyBaroInHg);
        crtStbyRMI(scene, memory.standbyRmi, lower());
    } else {
        const double zoomAsFound = cockpit.layout.standbyOf(elStandbyAltimeter).standbyZoom;
        crtStbyAltimeter(scene, upper(), stbyBaroInHg, zoomAsFound);
        crtStbySpeed(scene, lower());
    }
}

void recordCentres(Cockpit& cockpit, Point horizon) {
    for (int element = elStandbyAltimeter; element <= elTrimGauge; ++element) {
        recordCentre(cockpit, element, horizon + standbyCentre(cockpit, element));
    }
    const StandbyPlacement& trim = cockpit.layout.standbyOf(elTrimGauge);
    recordCentre(cockpit, kGearLightsElement, horizon + Point{trim.standbyX, trim.standbyY});
}

}  // namespace

void crtStandby(Scene& scene, StandbyMemory& memory, SphereMemory& sphere) {
    Cockpit& cockpit = scene.cockpit;
    const double stbyBaroInHg = scene.link.fsStbyGauges();
    cockpit.handover.standbyGyroOff = !cockpit.flight.avionicsOn();

    const Mount horizon = standbyMount(cockpit, elStandbyHorizon);
    if (!cockpit.settings.isis) {
        crtStbyHorizon(scene, sphere, horizon, horizonIsAnalog(cockpit, memory));
        recordCentre(cockpit, elStandbyHorizon, horizon.centre);
    } else if (standbyPowered(cockpit)) {
        crtISIS(scene, memory.isis, horizon, stbyBaroInHg);
    }

    // What the layout draws after the cluster stands with it.
    scene.paint.translate(horizon.centre);
    drawDials(scene, memory, stbyBaroInHg);
    crtFlapsGauge(scene, memory.gauges, standbyMount(cockpit, elStandbyFlapsGauge),
                  GaugePlacement::Direct);
    crtTrimGauge(scene, memory.gauges, standbyMount(cockpit, elTrimGauge), GaugePlacement::Direct);
    recordCentres(cockpit, horizon.centre);
}

}  // namespace zar
