#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"

namespace zar::synoptic {

/// The four cross-feed valves of a four-engined aircraft. They swing a step at each drawing.
class CrossfeedValves {
public:
    /// Moves and draws them, and tells the systems program of each that has opened fully.
    void draw(Scene& scene);

    bool open(int valve) const { return crossfeedTravel_[valve] > 95; }

private:
    Numbered<int, 4> crossfeedTravel_;  ///< 0 closed to 100 open.
};

/// The lines along which fuel flows from the running pumps to the engines.
void drawFuelFlow(Scene& scene, const CrossfeedValves& valves);

}  // namespace zar::synoptic
