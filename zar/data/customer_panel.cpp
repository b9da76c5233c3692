#include "zar/data/customer_panel.h"

#include <algorithm>
#include <cmath>

#include "zar/base/geodesy.h"
#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kTelegramFrom = 18000;        ///< Of the fourth mode word.
constexpr double kSwitchRestSeconds = 0.5;  ///< The same for the panel's switches.
constexpr int kSelectMapMode = 403;         ///< A command to the mode control panel program.

/// A signed 16-bit word of tenths, sent with 1 added so that it is never 0.
double tenthsIn(int word) {
    const int value = word - 1;
    return (value > 32768 ? value - 65536 : value) / 10.0;
}

/// The mode selector's position, 1 to 4; 0 for a mode without a name.
int selectorPosition(NdMode mode) {
    switch (mode) {
        case NdMode::Vor: return 1;
        case NdMode::Approach: return 2;
        case NdMode::Map: return 3;
        case NdMode::Plan: return 4;
        default: return 0;
    }
}

/// The telegram arrives in the CDU program's mode words.
void decodeTelegram(SimAutopilotData& data) {
    data.telegramWpbrg = tenthsIn(data.cduPresent);
    data.telegramWpdis = tenthsIn(data.cduMode5);
    data.fmsDesiredTrack = tenthsIn(data.cduMode3);
    data.fmsCrossTrack = (data.cduMode4 - 20000) / 100.0;
    // The second word carries two values in turn.
    if (data.cduMode2 >= 30000) data.telegramMagtr = (data.cduMode2 - 30000) / 10.0;
    if (within(data.cduMode2, 23000, 23999)) data.telegramHorst = data.cduMode2 - 23090;

    const bool behind = std::abs(AngleDiff(data.fmsDesiredTrack, data.telegramWpbrg)) > 90;
    data.fmsCourse = FixAngle(data.telegramWpbrg) + (behind ? 180 : 0);
}

/// Places the telegram's waypoint, and takes the nearest point of the route for a nameless one.
void markWaypoint(Cockpit& cockpit, const PlanLegs& route) {
    const SimAutopilotData& data = cockpit.autopilot;
    const GeoPoint marked =
        ProjectPoint(aircraftPosition(cockpit), data.telegramWpbrg, data.telegramWpdis);
    cockpit.map.markedPointLat = marked.lat;
    cockpit.map.markedPointLon = marked.lon;
    if (!cockpit.map.markedWaypointName.empty()) return;

    const auto closest = std::ranges::min_element(
        route, {}, [&](const PlanLeg& leg) { return GreatCircle(marked, leg.position); });
    const int number = route.empty() ? 0 : static_cast<int>(closest - route.begin()) + 1;
    cockpit.map.markedWaypointIndex = -number;
}

/// The selectors follow the cockpit at once; the buttons and switches wait until the hand has
/// rested, and the two switches show their entries, so that a click shows before the cockpit
/// answers.
void refreshPanelControls(const Cycle& cycle) {
    const SimAutopilotData& autopilot = cycle.cockpit.autopilot;
    InputState& input = cycle.cockpit.input;
    const auto report = [&](std::string_view name, ControlKind kind, int state) {
        McpButton* control = input.findClickItem(name, kind);
        if (!control) return;
        control->value2 = state;
        if (kind == ControlKind::Button) control->value = state;
    };
    if (const auto panel = cycle.link.fsPanelRead()) {
        report("TFC", ControlKind::Selector, panel->rangeIndex);
    }
    if (const int position = selectorPosition(cycle.cockpit.display.efis.mode())) {
        report("CTR", ControlKind::Selector, position);
    }

    if (input.lastKnobMoveTime.olderThan(kSwitchRestSeconds, cycle.now)) {
        report("AT", ControlKind::Button, autopilot.autothrottleBit);
        report("FD", ControlKind::Button, autopilot.fdOn);
        report("CMD", ControlKind::Button, autopilot.engaged());
    }
    const auto shown = [&](std::string_view name, bool& on) {
        if (const McpButton* control = input.findClickItem(name, ControlKind::Button)) {
            on = control->value != 0;
        }
    };
    shown("AT", input.atArmSwitchOn);
    shown("FD", input.fdSwitchOn);
}

/// Without a mode control panel program, somebody has to put the ND mode selector on MAP.
void startModeSelector(const Cycle& cycle) {
    InputState& input = cycle.cockpit.input;
    McpButton* selector = input.clickItem(input.modeSelectorIndex);
    const bool panelAbsent = !cycle.settling && cycle.cockpit.link.suiteVersion2 == 0;
    if (!panelAbsent || !selector || selector->value2 != 0) return;

    selector->value = selector->value2 = selectorPosition(NdMode::Map);
    cycle.link.WriteSimInt(offset::kMcpCommand, kSelectMapMode);
}

}  // namespace

void updateCustomerPanel(const Cycle& cycle) {
    startModeSelector(cycle);
    if (!cycle.cockpit.settings.customerLayout) return;

    SimAutopilotData& autopilot = cycle.cockpit.autopilot;
    if (autopilot.cduMode4 >= kTelegramFrom) autopilot.telegramActive = true;
    if (autopilot.telegramActive) {
        decodeTelegram(autopilot);
        markWaypoint(cycle.cockpit, cycle.navData.plan.planLegsAux);
    }
    refreshPanelControls(cycle);
}

}  // namespace zar
