#include "zar/frame/displays.h"

#include "zar/nd/map_layers.h"
#include "zar/panels/mcp_page.h"
#include "zar/standby/cluster.h"
#include "zar/state/cockpit.h"

namespace zar {

void Displays::LoadNavaids() { zar::LoadNavaids(scene); }

void Displays::engines(Point origin, EicasUnit unit) {
    if (scene.cockpit.settings.engineGaugesRound) return crtEngine(origin, unit);
    const auto saved = scene.paint.saved();
    crtEngineV(origin);
}

void Displays::upperEicas(Point origin) {
    engines(origin, EicasUnit::Upper);
    crtContrA(origin + Point{70, -80});
}

void Displays::DoLowerEngine(Point origin, bool alwaysDials) {
    Cockpit& cockpit = scene.cockpit;
    const LowerPageScope lowerPage(cockpit);
    cockpit.handover.zarEicasScale = 1.12;

    if (hasSynoptics(cockpit.aircraft)) {
        cockpit.display.lowerEicasPage = kSecondaryEnginePage;
        SelectEnginePages();
    } else {
        memory.lowerEnginePage.choose(cockpit);
    }

    if (alwaysDials) return crtEngine(origin, EicasUnit::Lower);
    engines(origin, EicasUnit::Lower);
}

void Displays::crtStandby() { zar::crtStandby(scene, memory.standby, memory.primary.sphere); }

void Displays::crt767Chrono(Point centre, double scale) {
    zar::crt767Chrono(scene, memory.standby.clock, {centre, scale});
}

void Displays::AutoPilot(Point origin, double scale) {
    memory.panels.mcpPageDrawn = true;
    zar::AutoPilot(scene, origin, scale);
}

void Displays::DoMenu() { zar::DoMenu(scene, memory.panels.menu); }

void Displays::ControlsProc() {
    zar::ControlsProc(scene, memory.panels.controls, memory.standby.gauges);
}

void Displays::glMenuMessage() { zar::glMenuMessage(scene, memory.panels.menu); }

}  // namespace zar
