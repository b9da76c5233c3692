#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// What the CDU program publishes, and what must be loaded again when that changes.
class CduFeed {
public:
    /// True when the CDU has announced a new flight, after which the simulator's folder may differ.
    [[nodiscard]] bool update(const Cycle& cycle);

private:
    void followPlan(const Cycle& cycle);
    void readSpeedEntry(const Cycle& cycle);
    bool readNotification(const Cycle& cycle);

    Watched<int> planWord_;
    Watched<bool> legMarked_;
    Watched<int> speedWord_;
    Watched<int> notification_;
};

}  // namespace zar
