#pragma once

#include <cstdint>
#include <optional>

#include "zar/data/cycle.h"
#include "zar/link/readings.h"

namespace zar {

/// Polls the simulator, and opens the link again when it has failed, so that a simulator that
/// comes back is found by itself. A simulator that hangs holds up one poll for the link's whole
/// time-out; after that, frames go on with the flags shown, and the link to it is tried once a
/// second with a short wait. The loss and the return are logged once each.
class SimulatorPoll {
public:
    reading::Flight poll(const DataContext& context);

private:
    reading::Flight reconnect(const DataContext& context);
    void endAttempt(const DataContext& context);
    void logChange(const DataContext& context, bool connected);

    /// In whole milliseconds, so that a frame that ends a second after the last attempt is not
    /// taken for an earlier one.
    std::optional<std::int64_t> lastAttemptMs_;
    bool attemptOpen_ = false;  ///< The link is open with an attempt's short time-out.
    bool lost_ = false;         ///< The link went down, and has not come back since.
};

/// The state of the simulator, and which sibling programs run.
void readSimulatorState(const Cycle& cycle);

}  // namespace zar
