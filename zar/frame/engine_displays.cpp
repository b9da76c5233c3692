// The engine and alerting displays, as the layouts place them.

#include "zar/eicas/dial_display.h"
#include "zar/eicas/page_selection.h"
#include "zar/eicas/tape_display.h"
#include "zar/frame/displays.h"
#include "zar/state/cockpit.h"

namespace zar {

void Displays::crtEngine(Point origin, EicasUnit unit) {
    zar::crtEngine(scene, memory.eicas, origin, unit);
}

void Displays::crtEngineV(Point origin) { zar::crtEngineV(scene, memory.eicas, origin); }

void Displays::crtContrA(Point origin) { zar::crtContrA(scene, memory.eicas.upperBlock, origin); }

void Displays::SelectEnginePages() { zar::SelectEnginePages(scene); }

void Displays::NDEicas() {
    Cockpit& cockpit = scene.cockpit;
    cockpit.handover.zarEicasScale = 1;
    const double x = 450.0 + cockpit.layout.ndEicasOffsetX + cockpit.layout.panes[0].paneOffsetX;

    const bool tapesWanted = cockpit.display.lowerEicasPage == kSecondaryEnginePage ||
                             cockpit.link.standAloneMode || cockpit.display.controlsShown;
    if (cockpit.settings.engineGaugesRound || tapesWanted) engines({x + 10, 60}, EicasUnit::Upper);
    crtContrA({x + 80, -20});
}

/// No start sequence has any steps, so each one ends at once.
void Displays::DoEngines() {
    for (const int engine : {1, 2}) scene.cockpit.engines.engineStartText[engine].clear();
}

}  // namespace zar
