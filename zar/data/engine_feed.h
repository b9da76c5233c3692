#pragma once

#include "zar/data/cycle.h"
#include "zar/data/engine_start_model.h"

namespace zar {

/// The engines: what the simulator reports, smoothed for the dials, and the thrust reference.
class EngineFeed {
public:
    void update(const Cycle& cycle, const reading::Flight& poll);

private:
    void readThrustLevers(const Cycle& cycle, double throttle1);
    void smooth(const Cycle& cycle, int engine, const reading::Engine& input);
    void ReadEngineOils(const Cycle& cycle);
    void readThrustReference(const Cycle& cycle);
    void learnThrottle(const Cycle& cycle);

    PerEngine<ShownEngine> shown_;
    PerEngine<EngineStarter> starters_;
    Watched<int> n1Reference_;
    Watched<int> leverPercent_;
    Stamp leverMovedAt_;
};

}  // namespace zar
