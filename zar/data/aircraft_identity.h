#pragma once

#include <optional>

#include "zar/data/cycle.h"
#include "zar/link/readings.h"
#include "zar/state/stamp.h"

namespace zar {

/// The name and file of the aircraft that the simulator has loaded. They are a page each, so they
/// borrow the page poll of the system variables for a few frames.
class AircraftIdentity {
public:
    /// The offset of the page that is wanted now, if any.
    std::optional<int> GetCraft(const Cycle& cycle);
    /// Takes what the page poll has brought, if it is the page that is wanted.
    void take(const Cycle& cycle, const reading::Page& page);

private:
    Watched<int> craftChangeWord_;
    std::optional<int> wanted_;
    Stamp waitingSince_;
};

}  // namespace zar
