#pragma once

#include "zar/data/cycle.h"

namespace zar {

/// The autopilot's selections and modes: the simulator's own, or those of the mode control panel
/// program while that runs.
class AutopilotFeed {
public:
    void update(const Cycle& cycle);

private:
    void GetMCPData(const Cycle& cycle);
    void updateAltitudeAlert(const Cycle& cycle);

    Watched<bool> flightDirectorSwitch_;
    Watched<bool> machSelected_;
    Watched<double> selectedAltitude_;
    bool atSelectedAltitude_ = false;
};

}  // namespace zar
