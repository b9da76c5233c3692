#pragma once

#include "zar/data/cycle.h"
#include "zar/link/readings.h"

namespace zar {

/// Position, attitude, speeds and wind. Drawers overwrite some of the shared values, so the
/// filters keep their own.
class FlightFeed {
public:
    void update(const Cycle& cycle, const reading::Flight& poll);

private:
    void readAttitude(const Cycle& cycle, const reading::Flight& poll);
    void readAltitudes(const Cycle& cycle, const reading::Flight& poll);
    void readRadioAltitude(const Cycle& cycle, double height);
    void readWind(const Cycle& cycle);

    double heading_ = 0;
    double pitch_ = 0;
    double bank_ = 0;
    double altitude_ = 0;
    double rawRadioAlt_ = 0;
    double radioAlt_ = 0;
    double windSpeed_ = 0;
};

/// The true and the magnetic track, from the wind triangle. Aloft, while the simulator is paused,
/// slewed or frozen, the track stays as it was, once there has been one.
void deriveTrack(const Cycle& cycle);

}  // namespace zar
