#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zar/nd/traffic_threat.h"

namespace zar {

namespace reading {
struct Traffic;
}

/// How a target was judged at its last turn.
struct Sighting {
    Threat threat = Threat::Other;
    int relAlt = 0;  ///< Hundreds of feet above the own aircraft.
};

struct TcasTarget {
    int targetId = 0;   ///< The simulator's; 0 marks a free entry.
    std::string label;  ///< The call sign.
    Motion motion;
    Stamp lastUpdate;
    int slot = 0;                      ///< Of the simulator's table.
    int distance = 0;                  ///< NM, as of its last turn; the table is sorted by it.
    std::optional<Sighting> sighting;  ///< Nothing while it is not to be shown.
};

/// The simulator's traffic, read one slot a frame.
class TrafficTable {
public:
    /// Takes in the slot that was asked for last time and asks for the next, up to `lastSlot`.
    void scan(SimLink& link, int lastSlot, double now);

    /// Each target in turn; null while there is none.
    TcasTarget* nextTarget();

    std::span<const TcasTarget> targets() const { return tcasTargets_; }

private:
    void store(SimLink& link, const reading::Traffic& traffic, double now);
    void refreshNearTarget(SimLink& link, double now);
    TcasTarget& freeEntry();

    std::vector<TcasTarget> tcasTargets_;
    int tcasScanSlot_ = 0;  ///< To be asked for next.
    int askedSlot_ = 0;     ///< Whose answer comes next.
    std::size_t tcasCloseIndex_ = 0;
    std::size_t tcasDrawIndex_ = 0;
};

}  // namespace zar
