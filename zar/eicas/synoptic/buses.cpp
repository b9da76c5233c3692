#include "zar/eicas/synoptic/buses.h"

namespace zar::synoptic {

void TwinBuses::update(const Sources& sources) {
    for (const int side : {1, 2}) {
        if (sources.generator[side]) busTieState[side] = Tie::Open;
    }
    for (const int side : {1, 2}) {
        const bool fromOtherSide = sources.generator[3 - side] && !sources.apuGenerator;
        mainBusPowered[side] = sources.generator[side] || fromOtherSide || sources.apuGenerator;
        if (sources.generator[side] || !mainBusPowered[side]) continue;

        busTieState[side] = Tie::Closed;
        if (fromOtherSide) busTieState[3 - side] = Tie::Closed;
    }
    for (const int side : {1, 2}) {
        if (!sources.tieSwitchOn[side]) {
            busTieState[side] = Tie::Isolated;
        } else if (busTieState[side] == Tie::Isolated) {
            busTieState[side] = Tie::Open;
        }
    }
}

bool SynchronousBus::sidePowered(int side) const {
    return apuTied(side) || externalTied(side) || genOnline[2 * side - 1] || genOnline[2 * side];
}

bool SynchronousBus::poweredThroughTie(int engine) const {
    return busTieClosed[engine] && sidePowered(sideOf(engine));
}

bool SynchronousBus::ssbLive() const {
    const bool left = sidePowered(1);
    const bool right = sidePowered(2);
    return ssbClosed && (left || right) && (!left || tieClosedOn(2)) && (!right || tieClosedOn(1));
}

Numbered<bool, 6> SynchronousBus::liveSegments() const {
    const auto& tie = busTieClosed;
    const bool across = ssbLive();
    return {{
        tie[1] && (sidePowered(1) || across),
        (tie[1] && (apuTied(1) || across)) || (tie[2] && externalTied(1)),
        ((tie[1] || tie[3] || tie[4]) && across) || poweredThroughTie(2),
        (tie[4] && across) || poweredThroughTie(3),
        (tie[2] && across) || (tie[4] && (apuTied(2) || across)) || (tie[3] && externalTied(2)),
        tie[4] && (sidePowered(2) || across),
    }};
}

}  // namespace zar::synoptic
