#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// The cockpit's EFIS control panel. Its words count only when they change, so the keys work too.
class EfisPanelFeed {
public:
    void update(const Cycle& cycle);

private:
    void applyUnits(Cockpit& cockpit);
    void applySwitches(Cockpit& cockpit, int word);

    Watched<int> mcpFlags_;
    Watched<int> switches_;
    Watched<int> captainMinimums_;
    Watched<int> foMinimums_;
};

/// What follows from the TCAS mode, and the end of the self-test.
void deriveTcasFlags(const Cycle& cycle);

}  // namespace zar
