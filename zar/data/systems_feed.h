#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// What the aircraft systems program and the instructor report, mostly by system variables.
class SystemsFeed {
public:
    void update(const Cycle& cycle);

private:
    void DoSystems(const Cycle& cycle);
    void placeStorm(const Cycle& cycle);

    double apuRpm_ = 0;
    double apuEgt_ = 0;
    Watched<bool> noSmokingSign_;
    Watched<bool> seatbeltSign_;
    Watched<bool> storm_;
};

}  // namespace zar
