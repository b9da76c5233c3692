#include "zar/eicas/engine_pages.h"

#include <utility>

#include "zar/state/cockpit.h"

namespace zar {

int lowerPageOf(MfdPage selection) {
    switch (selection) {
        case MfdPage::Blank: return kBlankEnginePage;
        case MfdPage::Status: return kStatusEnginePage;
        default: return kSecondaryEnginePage;
    }
}

void wrapEnginePage(DisplayState& display, int lastPage) {
    display.enginePageCount = lastPage;
    if (display.lowerEicasPage < 0) display.lowerEicasPage = lastPage;
    if (display.lowerEicasPage > lastPage) display.lowerEicasPage = kPrimaryEnginePage;
}

bool infoLinesShown(const Cockpit& cockpit) {
    const int page = cockpit.display.lowerEicasPage;
    const bool lowerPage = page == kSecondaryEnginePage || page == kDigitalEnginePage;
    if (cockpit.aircraft.non737Type && page != kSecondaryEnginePage) return false;
    if (cockpit.aircraft.eicas767 && lowerPage) return false;
    return cockpit.settings.showControls;
}

bool pageHasSidePanel(const DisplayState& display) {
    return display.lowerEicasPage != kSecondaryEnginePage &&
           display.lowerEicasPage != kCompactEnginePage;
}

EicasUnit takeUnitRequest(Cockpit& cockpit) {
    const bool lower = std::exchange(cockpit.handover.lowerEngineRequest, false);
    return lower ? EicasUnit::Lower : EicasUnit::Upper;
}

bool eicasPowered(const Cockpit& cockpit, EicasUnit unit) {
    return unit == EicasUnit::Lower ? lowerEicasPowered(cockpit) : upperEicasPowered(cockpit);
}

double eicasScale(Cockpit& cockpit) {
    double& scale = cockpit.handover.zarEicasScale;
    if (scale == 0) scale = 1;
    return scale;
}

}  // namespace zar
