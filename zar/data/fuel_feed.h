#pragma once

#include "zar/data/cycle.h"
#include "zar/state/stamp.h"

namespace zar {

/// The tanks, and with them the gross weight.
class FuelFeed {
public:
    void update(const Cycle& cycle);

private:
    Stamp capacityReadAt_;
};

}  // namespace zar
