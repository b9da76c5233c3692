#pragma once

#include "zar/data/cycle.h"

namespace zar {

struct SimSystemsData;

/// Moves the APU's shown speed and exhaust temperature a twentieth of the way to what the systems
/// report, or all the way while the link is `settling`. The data cycle takes a step, and so does
/// every engine display that it draws.
void easeApu(SimSystemsData& systems, SystemVariables& sysVars, bool settling = false);

/// What the aircraft systems program and the instructor report, mostly by system variables.
class SystemsFeed {
public:
    void update(const Cycle& cycle);

private:
    void DoSystems(const Cycle& cycle);
    void placeStorm(const Cycle& cycle);

    Watched<bool> noSmokingSign_;
    Watched<bool> seatbeltSign_;
    Watched<bool> storm_;
};

}  // namespace zar
