#pragma once

#include "zar/data/cycle.h"
#include "zar/link/readings.h"
#include "zar/state/sim_engine_data.h"

namespace zar {

/// A simulator's engines start and stop in a moment. On the ground, this model lets one engine
/// spool up and down over the times that the aircraft type gives.
class EngineStarter {
public:
    /// Steps the engine's `startModel`, and returns `measured` with the model's values in it.
    reading::Engine update(const Cycle& cycle, int engine, reading::Engine measured);

private:
    struct Switches {
        bool starter = false;
        bool fuel = false;
        bool burning = false;
    };

    StartPhase nextPhase(const SimEngineData& engines, int engine);
    void enter(const Cycle& cycle, int engine, StartPhase phase);
    void spool(const Cycle& cycle, EngineStartModel& model) const;

    Switches before_;
    reading::Engine from_;  ///< Where the spools of this phase began.
};

}  // namespace zar
