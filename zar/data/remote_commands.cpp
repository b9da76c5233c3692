#include "zar/data/remote_commands.h"

#include "zar/data/interface_words.h"
#include "zar/data/panel_commands.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kExitKey = 999;
constexpr int kExitCode = 12345;
constexpr int kCloseCommand = 98;
/// A panel command is left standing this long, so that every copy of the program sees it.
constexpr double kPanelCommandSeconds = 0.25;

void pressRemoteKey(Requests& requests, int word) {
    if (word == kExitKey) {
        requests.exit = true;
        return;
    }
    requests.keys.push_back({.key = static_cast<Key>(word & 0xFF),
                             .modifiers = static_cast<Modifiers>((word >> 8) & 7),
                             .passesLock = true,
                             .remote = true});
}

}  // namespace

void RemoteCommands::update(const Cycle& cycle) {
    Requests& requests = cycle.cockpit.requests;
    const auto isNew = [&](Watched<int>& word, int value) {
        return word.arrived(value) && !cycle.settling;
    };

    if (const auto keys = cycle.link.qvKeyIn()) {
        if (isNew(remoteKey_, keys->key)) pressRemoteKey(requests, keys->key);
        if (isNew(exitCode_, keys->exitCode) && keys->exitCode == kExitCode) requests.exit = true;
    }
    if (const auto suite = cycle.link.fsStandAlone()) {
        const bool closes = isNew(suiteCommand_, suite->command) && suite->command == kCloseCommand;
        if (closes && !cycle.cockpit.link.standAloneMode) requests.exit = true;
    }
    readPanelCommand(cycle);
}

void RemoteCommands::readPanelCommand(const Cycle& cycle) {
    const auto panel = cycle.link.fsPanelRead();
    if (!panel) return;

    if (panelCommand_.arrived(panel->command)) {
        panelCommandSeenAt_.set(cycle.now);
        if (!cycle.settling) runPanelCommand(cycle, panel->command);
    }
    if (panel->command != 0 && panelCommandSeenAt_.due(kPanelCommandSeconds, cycle.now)) {
        cycle.link.WriteSimInt(offset::kPanelCommand, 0);
    }
}

}  // namespace zar
