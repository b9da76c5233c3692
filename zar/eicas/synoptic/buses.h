#pragma once

#include "zar/state/numbered.h"

// Which electrical buses carry power. Sides, generators and ties count from the left, from 1.

namespace zar::synoptic {

/// A twin's two main buses. When no source calls for a change, a bus tie stays as it is.
struct TwinBuses {
    enum class Tie { Open, Closed, Isolated };

    struct Sources {
        Numbered<bool, 2> generator;  ///< On line.
        bool apuGenerator = false;
        Numbered<bool, 2> tieSwitchOn{{true, true}};
    };

    void update(const Sources& sources);

    Numbered<bool, 2> mainBusPowered;
    Numbered<Tie, 2> busTieState;
};

/// The synchronous bus of a four-engined aircraft. The split system breaker joins its two sides.
struct SynchronousBus {
    PerEngine<bool> genOnline;
    PerEngine<bool> busTieClosed;
    Numbered<bool, 2> apuSelected;
    Numbered<bool, 2> externalSelected;
    bool ssbClosed = false;

    static constexpr int sideOf(int engine) { return engine <= 2 ? 1 : 2; }

    /// The APU and external power reach the bus only while some tie is closed.
    bool apuTied(int side) const { return apuSelected[side] && anyTieClosed(); }
    bool externalTied(int side) const { return externalSelected[side] && anyTieClosed(); }
    bool sidePowered(int side) const;
    bool poweredThroughTie(int engine) const;
    bool ssbLive() const;

    /// The stretches between the feeds: three left of the breaker, three right of it.
    Numbered<bool, 6> liveSegments() const;

private:
    bool tieClosedOn(int side) const {
        return busTieClosed[2 * side - 1] || busTieClosed[2 * side];
    }
    bool anyTieClosed() const { return tieClosedOn(1) || tieClosedOn(2); }
};

}  // namespace zar::synoptic
