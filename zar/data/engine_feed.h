#pragma once

#include "zar/data/cycle.h"
#include "zar/data/engine_start_model.h"

namespace zar {

class SimLink;
struct SimEngineData;

/// Moves the oil pressure, temperature and quantity of engines 1 and 2 a thirtieth of the way to
/// what the simulator reports, or all the way while the link is `settling`, and takes engines 3
/// and 4's oil and every engine's vibration as reported. The data cycle takes a step, and so does
/// every tape display that it draws.
void ReadEngineOils(SimLink& link, SimEngineData& engines, bool settling = false);

/// The engines: what the simulator reports, smoothed for the dials, and the thrust reference.
class EngineFeed {
public:
    void update(const Cycle& cycle, const reading::Flight& poll);

private:
    void readThrustLevers(const Cycle& cycle, double throttle1);
    void smooth(const Cycle& cycle, int engine, const reading::Engine& input);
    void readThrustReference(const Cycle& cycle);
    void learnThrottle(const Cycle& cycle);

    PerEngine<ShownEngine> shown_;
    PerEngine<EngineStarter> starters_;
    Watched<int> n1Reference_;
    Watched<int> leverPercent_;
    Stamp leverMovedAt_;
};

}  // namespace zar
