#pragma once

#include <optional>

#include "zar/eicas/engine_pages.h"

namespace zar {

struct AircraftType;
struct Cockpit;

/// Whether the lower display of this aircraft shows the system synoptics.
bool hasSynoptics(const AircraftType& aircraft);

/// The page that `enginePageIndex` stands for in an aircraft without synoptics.
std::optional<int> pageOfIndex(int enginePageIndex);

/// Makes the next engine display the lower unit. The page chosen for it lasts until the scope
/// ends, so it never reaches the other displays of the frame.
class LowerPageScope {
public:
    explicit LowerPageScope(Cockpit& cockpit);
    ~LowerPageScope();
    LowerPageScope(const LowerPageScope&) = delete;

private:
    Cockpit& cockpit_;
    int upperPage_;
};

/// The page of a lower display without synoptics: the operator's, until an engine alert comes up.
class LowerEnginePage {
public:
    /// Sets `lowerEicasPage`.
    void choose(Cockpit& cockpit);

private:
    bool lowerEngineAlert_ = false;
};

}  // namespace zar
