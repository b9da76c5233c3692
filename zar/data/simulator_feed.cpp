#include "zar/data/simulator_feed.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "zar/base/clock.h"
#include "zar/base/log.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kXPlaneFlag = 0x100;
constexpr double kNewSiblingsVersion = 9;

/// While the link is down, an attempt to open it waits no longer than this for an answer, ms: a
/// simulator that hangs must not freeze the displays.
constexpr int kLongestAttemptMs = 50;
constexpr std::int64_t kMsBetweenAttempts = 1000;
/// Opening a link to a server that answers takes less than this, ms; a transport may wait longer
/// for one that does not.
constexpr std::int64_t kSlowOpeningMs = 10;

void readSimulator(SimLink& link, SimLinkState& state) {
    if (const auto simulator = link.getSimulator()) {
        state.simVersion = simulator->versionThousandths / 1000.0;
        // Siblings of a simulator of this generation wait to be told that we go.
        if (state.simVersion > kNewSiblingsVersion) state.simVersionFlag2 = true;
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

reading::Flight SimulatorPoll::poll(const DataContext& context) {
    using reading::PollStatus;
    SimLink& link = context.link;
    SimLinkState& state = context.cockpit.link;

    // The poll that fails first keeps the link's time-out: a simulator that is busy for a moment
    // must not drop the link.
    reading::Flight poll = link.fsReadData();
    if (poll.status == PollStatus::Failed) {
        link.disconnect();
        attemptOpen_ = false;
    }
    const bool attemptDue =
        !lastAttemptMs_ || context.clock.milliseconds() - *lastAttemptMs_ >= kMsBetweenAttempts;
    if (poll.status == PollStatus::Done) {
        endAttempt(context);
    } else if (attemptDue) {
        poll = reconnect(context);
    }

    const bool connected = poll.status == PollStatus::Done;
    logChange(context, connected);
    state.statusCode = static_cast<int>(poll.status);
    state.connected = state.linkOpened = connected;
    return poll;
}

/// Opens the link and polls through it. Looking for a simulator that is not there costs nothing,
/// so that may be done in every frame; one that is there but hangs holds up the frame, so the
/// next attempt waits a second.
reading::Flight SimulatorPoll::reconnect(const DataContext& context) {
    using reading::PollStatus;
    SimLink& link = context.link;
    const Clock& clock = context.clock;
    const int wait = std::min(context.cockpit.link.linkTimeout, kLongestAttemptMs);
    link.disconnect();
    const std::int64_t openedAt = clock.milliseconds();
    if (!link.fsInitializeEx(wait)) return {};
    lastAttemptMs_ = openedAt;
    attemptOpen_ = true;
    // A server that was slow to be opened most likely hangs: the next frame's poll tries it.
    if (clock.milliseconds() - openedAt > kSlowOpeningMs) return {};

    const reading::Flight poll = link.fsReadData();
    if (poll.status == PollStatus::Done) {
        endAttempt(context);
    } else {
        link.disconnect();
        attemptOpen_ = false;
    }
    return poll;
}

/// A link that was opened for an attempt gets the link's own time-out once it answers.
void SimulatorPoll::endAttempt(const DataContext& context) {
    const int linkTimeout = context.cockpit.link.linkTimeout;
    if (!std::exchange(attemptOpen_, false) || linkTimeout <= kLongestAttemptMs) return;
    context.link.disconnect();
    context.link.fsInitializeEx(linkTimeout);
}

void SimulatorPoll::logChange(const DataContext& context, bool connected) {
    if (context.cockpit.link.connected && !connected) {
        lost_ = true;
        context.log.WriteLog("lost the simulator: it does not answer");
    } else if (lost_ && connected) {
        lost_ = false;
        context.log.WriteLog("the simulator answers again");
    }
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
