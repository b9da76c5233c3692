#pragma once

#include "zar/data/cycle.h"
#include "zar/state/stamp.h"

namespace zar {

/// Which displays have power: the cockpit's word, the dark start and the avionics switch.
class PowerFeed {
public:
    void update(const Cycle& cycle);

private:
    int unpoweredByAvionics(const Cycle& cycle);

    Watched<int> received_;
    Stamp avionicsLastOff_;
};

}  // namespace zar
