#include "zar/frame/lower_engine_page.h"

#include <utility>

#include "zar/state/cockpit.h"

namespace zar {
namespace {

bool engineAlert(const Cockpit& cockpit) {
    const SimSystemsData& systems = cockpit.systems;
    const bool fire = systems.fireStatus == 51 || systems.fireStatus == 52;
    const bool instructorFailure =
        systems.failureCode / 1000 == 7000 && systems.failureCode / 10 % 100 < 17;
    return fire || instructorFailure || hasAny(cockpit.display.engineAlertBits, 3) ||
           cockpit.engines.eng1Fail || cockpit.engines.eng2Fail;
}

}  // namespace

bool hasSynoptics(const AircraftType& aircraft) { return aircraft.is747 || aircraft.is777; }

std::optional<int> pageOfIndex(int enginePageIndex) {
    switch (enginePageIndex) {
        case 0: return kSecondaryEnginePage;
        case 1: return kStatusEnginePage;
        case 2: return kBlankEnginePage;
        default: return std::nullopt;
    }
}

LowerPageScope::LowerPageScope(Cockpit& cockpit)
    : cockpit_(cockpit), upperPage_(cockpit.display.lowerEicasPage) {
    cockpit.handover.lowerEngineRequest = true;
    cockpit.display.enginePageName.clear();
}

LowerPageScope::~LowerPageScope() {
    cockpit_.display.lowerEicasPage = upperPage_;
    cockpit_.display.enginePageName.clear();
}

void LowerEnginePage::choose(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    const bool selected = display.mfdPageSelect != MfdPage::Unset;

    const bool alertBefore = std::exchange(lowerEngineAlert_, engineAlert(cockpit));
    if (lowerEngineAlert_ && !alertBefore) {
        display.mfdPageSelect = MfdPage::Engine;
        display.enginePageIndex = 0;
    }

    if (selected) {
        display.lowerEicasPage = lowerPageOf(display.mfdPageSelect);
    } else if (display.lowerPageHold) {
        return;
    } else if (const auto page = pageOfIndex(display.enginePageIndex)) {
        display.lowerEicasPage = *page;
    } else if (!cockpit.aircraft.eicas767 || display.enginePageIndex > 2) {
        display.enginePageIndex = 0;
    }
}

}  // namespace zar
