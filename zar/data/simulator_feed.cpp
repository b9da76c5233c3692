#include "zar/data/simulator_feed.h"

#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kXPlaneFlag = 0x100;

void readSimulator(SimLink& link, SimLinkState& state) {
    if (const auto simulator = link.getSimulator()) {
        state.simVersion = simulator->versionThousandths / 1000.0;
        state.simFlag100 = hasAny(simulator->flags, kXPlaneFlag);
    }
    if (const auto extension = link.fsExtendXP()) state.xpValue1 = *extension;

    const reading::Extras extras = link.fsExtras();
    state.extraValue2 = extras.simRate;
    state.extraValue3 = extras.stateWord;
    state.extraValue4 = extras.frameRateWord;
    state.instData2 = link.qvInstData();
}

void readSiblings(SimLink& link, SimLinkState& state) {
    const reading::Systems systems = link.qvSystemsData();
    state.systemsPresent = systems.present;
    state.messageFileVersion = systems.messageFileVersion;

    if (const auto versions = link.qvVersions()) state.suiteVersion2 = versions->mcp;
    if (const auto standAlone = link.fsStandAlone()) state.standAloneMode = standAlone->mode != 0;
    if (state.standAloneMode) state.standAloneLatched = true;
}

DimmerLevels dimmerLevels(const std::array<int, 6>& words) {
    const auto level = [&](std::size_t display) { return static_cast<double>(words[display]); };
    return {.captainPrimary = level(0),
            .captainNd = level(1),
            .dimmer3 = level(2),
            .lowerEicas = level(3),
            .firstOfficerPrimary = level(4),
            .firstOfficerNd = level(5)};
}

}  // namespace

reading::Flight pollSimulator(const DataContext& context) {
    using reading::PollStatus;
    SimLink& link = context.link;
    SimLinkState& state = context.cockpit.link;

    reading::Flight poll = link.fsReadData();
    if (poll.status == PollStatus::Failed) {
        link.disconnect();
        link.fsInitialize();
        poll = link.fsReadData();
        if (poll.status != PollStatus::Done) link.disconnect();
    }

    state.statusCode = static_cast<int>(poll.status);
    state.connected = state.linkOpened = poll.status == PollStatus::Done;
    if (!state.connected) link.fsInitializeEx(state.linkTimeout);
    return poll;
}

void readSimulatorState(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    if (const auto progress = cycle.link.fsProgSetEx()) {
        cockpit.link.simState = progress->simState;
        cockpit.link.replayState = progress->replayState;
        cockpit.flight.groundSpeed = progress->groundSpeed;
    }
    readSimulator(cycle.link, cockpit.link);
    readSiblings(cycle.link, cockpit.link);
    cockpit.display.dimmers = dimmerLevels(cycle.link.qvDimmer());
}

}  // namespace zar
