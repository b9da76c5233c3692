#pragma once

#include "zar/base/geodesy.h"
#include "zar/data/cycle.h"

namespace zar {

/// Gentle turns, climbs and descents over the Alps, to show the displays without a simulator.
class DemoFlight {
public:
    void fly(const Cycle& cycle);

private:
    double seconds_ = 0;
    GeoPoint position_{47, 8};
    double heading_ = 90;
    double altitude_ = 10000;
};

/// The aircraft stays where it was last seen, at rest.
void holdParked(Cockpit& cockpit);

}  // namespace zar
