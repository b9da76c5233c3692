#pragma once

#include <array>

#include "zar/data/cycle.h"
#include "zar/state/stamp.h"

namespace zar {

/// Flight controls, flaps, gear and trim.
class ControlsFeed {
public:
    void update(const Cycle& cycle);

    /// Whether the gear and flap indications are wanted. This needs no simulator.
    void deriveIndications(const Cycle& cycle);

private:
    void watchFlaps(const Cycle& cycle);

    Watched<std::array<int, 4>> leadingEdges_;
    Watched<double> flapPosition_;
    Stamp flapMoveTime_;
    Stamp groundRollTime_;
};

}  // namespace zar
