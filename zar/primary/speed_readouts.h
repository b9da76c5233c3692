#pragma once

#include "zar/state/stamp.h"

// What stands below the airspeed tape. The origin is the tape's.
namespace zar {

class Painter;
struct Cockpit;
struct Scene;

/// The ground speed or, from Mach 0.4, the Mach number; boxed for a while after it changes over.
class LowerReadout {
public:
    void draw(Painter& paint, const Cockpit& cockpit, double now);

private:
    bool readoutIsMach_ = false;
    Stamp readoutChangeTime_;
};

/// "IAS DISAGREE", while the other side's pitot tube has no power.
void drawDisagreeFlag(Scene& scene);

/// A blinking factor while the simulator runs faster than real time.
void drawSimulationRate(Scene& scene);

}  // namespace zar
