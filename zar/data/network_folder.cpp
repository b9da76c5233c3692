#include "zar/data/network_folder.h"

#include "zar/base/file_tools.h"
#include "zar/base/text.h"
#include "zar/data/system_messages.h"
#include "zar/data/system_variables.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kPollSeconds = 40;
constexpr double kMessageReloadSeconds = 1;

}  // namespace

void NetworkFolder::update(const Cycle& cycle) {
    const SimLinkState& link = cycle.cockpit.link;
    const bool polled = pollPath(cycle);

    if (!link.netDir.empty()) {
        if (polled) copySystemVariables(cycle);

        // The word's high byte is the stall warning, which must not empty the alert list.
        const bool newVersion = messageVersion_.changed(link.messageFileVersion & 0xFF);
        if (newVersion || (messagesOutdated_ && polled)) copyMessages(cycle);
    }

    // The copy is taken in the first cycle a whole second after it.
    const bool reloadDue =
        messagesCopiedAt_.isSet() && !messagesCopiedAt_.within(kMessageReloadSeconds, cycle.now);
    if (reloadDue) {
        messagesCopiedAt_.clear();
        ResetSysMessages(cycle);
    }
}

/// True in the cycle that brings the path.
bool NetworkFolder::pollPath(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    if (!cockpit.autopilot.cduRunning()) {
        pathAskedAt_.clear();
        pathAwaited_ = false;
        return false;
    }
    if (pathAskedAt_.due(kPollSeconds, cycle.now)) {
        pathAwaited_ = cycle.link.fsReadNetDir(true).has_value();
        return false;
    }
    if (!std::exchange(pathAwaited_, false)) return false;

    const auto bytes = cycle.link.fsReadNetDir(false);
    if (!bytes) return false;

    const std::string_view path = trimmedRight(upToNul({bytes->data(), bytes->size()}));
    if (path != cockpit.link.netDir) {
        cockpit.link.netDir = path;
        cockpit.requests.loadPlan = true;
    }
    return true;
}

void NetworkFolder::copySystemVariables(const Cycle& cycle) {
    const std::string source = join(cycle.cockpit.link.netDir, kSysVarFile);
    const auto info = cycle.files.info(source);
    if (!info || info->modified == copiedSysVarDate_) return;

    if (SafeFileCopy(cycle.files, cycle.log, source, kSysVarFile) &&
        cycle.sysVars.load(cycle.files)) {
        copiedSysVarDate_ = info->modified;
    }
}

void NetworkFolder::copyMessages(const Cycle& cycle) {
    const std::string source = join(cycle.cockpit.link.netDir, "messages.bin");
    messagesOutdated_ = !SafeFileCopy(cycle.files, cycle.log, source, kMessageFile);
    if (!messagesOutdated_) messagesCopiedAt_.set(cycle.now);
}

}  // namespace zar
