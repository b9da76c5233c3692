#pragma once

#include "zar/data/cycle.h"
#include "zar/state/stamp.h"

namespace zar {

/// The words by which other cockpit programs press our keys, work our panels and end us. Each
/// acts once, when it changes; what an earlier run has left in them does not.
class RemoteCommands {
public:
    void update(const Cycle& cycle);

private:
    void readPanelCommand(const Cycle& cycle);

    Watched<int> panelCommand_;
    Stamp panelCommandSeenAt_;
    Watched<int> remoteKey_;
    Watched<int> exitCode_;
    Watched<int> suiteCommand_;
};

}  // namespace zar
