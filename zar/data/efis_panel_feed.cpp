#include "zar/data/efis_panel_feed.h"

#include <utility>

#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTcasTestSeconds = 6;

/// A minimums word counts tens of feet; barometric minimums are sent as a negative number.
struct Minimums {
    bool barometric;
    int feet;

    explicit Minimums(int word)
        : barometric(word > 15000), feet(10 * (barometric ? 65536 - word : word)) {}
};

void setMinimums(DisplayState& display, bool forCaptain, Minimums minimums) {
    int& radio = forCaptain ? display.captainMinimums : display.foMinimums;
    int& barometric = forCaptain ? display.captainMinimums2 : display.foMinimums2;
    (minimums.barometric ? barometric : radio) = minimums.feet;
    if (forCaptain != display.captainSide) return;

    (minimums.barometric ? display.minimums2 : display.minimums) = minimums.feet;
    display.minimumsReset = minimums.barometric;
}

}  // namespace

void EfisPanelFeed::update(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    const auto panel = cycle.link.fsPanelRead();
    const auto copilot = cycle.link.fsCopilotAlt();
    if (!panel || !copilot || cockpit.settings.ignoreMCPEFIS) return;

    applyUnits(cockpit);
    applySwitches(cockpit, panel->efisSwitches);

    const int captainWord = panel->minimumsWord & 0xFFFF;
    const int foWord =
        cockpit.settings.disableCoPilotQNH ? captainWord : copilot->minimumsWord & 0xFFFF;
    if (captainMinimums_.changed(captainWord)) {
        setMinimums(cockpit.display, true, Minimums(captainWord));
    }
    if (foMinimums_.changed(foWord)) setMinimums(cockpit.display, false, Minimums(foWord));
}

void EfisPanelFeed::applyUnits(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    const int flags = cockpit.autopilot.mcpFlags;
    const int flipped = flags ^ mcpFlags_.last();
    if (!mcpFlags_.changed(flags)) return;

    display.metricAltShown = hasAny(flags, mcp_flag::kMetres);
    if (hasAny(flipped, mcp_flag::kHectopascals) && display.captainSide && !display.baroUnitByKey) {
        display.altReadoutToggle = hasAny(flags, mcp_flag::kHectopascals);
    }
}

void EfisPanelFeed::applySwitches(Cockpit& cockpit, int word) {
    DisplayState& display = cockpit.display;
    const int flipped = word ^ switches_.last();
    if (!switches_.changed(word)) return;

    for (EfisState* efis : display.everyEfis()) efis->efisSwitchBits = word;
    cockpit.map.invalidateLists();

    // Any change of the panel puts the route data back to its switch, also after the key.
    const bool routeData = hasAny(word, efis_switch::kRouteData);
    display.routeDataByKey = false;
    if (std::exchange(display.routeDataShown, routeData) != routeData) {
        cockpit.requests.loadPlan = true;
    }
    if (hasAny(flipped, efis_switch::kBaroMinimumsSelected)) {
        display.minimumsReset = hasAny(word, efis_switch::kBaroMinimumsSelected);
    }
}

void deriveTcasFlags(const Cycle& cycle) {
    DisplayState& display = cycle.cockpit.display;
    for (EfisState* efis : display.everyEfis()) efis->tcasTrafficShown = efis->tcasAlerting();

    AlertState& alerts = cycle.cockpit.alerts;
    alerts.tcasAuralOff = !display.efis.tcasAlerting();
    if (alerts.tcasTestTime.expired(kTcasTestSeconds, cycle.now)) alerts.tcasTestTime.clear();
}

}  // namespace zar
