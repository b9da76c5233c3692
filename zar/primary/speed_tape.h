#pragma once

#include "zar/draw/geometry.h"
#include "zar/primary/flap_tracker.h"
#include "zar/primary/reference_speeds.h"
#include "zar/primary/selected_speed.h"
#include "zar/primary/speed_limits.h"
#include "zar/primary/speed_readouts.h"
#include "zar/primary/speed_trend.h"

namespace zar {

struct Scene;

struct SpeedTapeMemory {
    TakeoffWindow takeoffWindow;
    ReferenceSpeeds references;
    FlapTracker flaps;
    SpeedLimits limits;
    SpeedTrend trend;
    SelectedSpeedBug bug;
    LowerReadout lowerReadout;
};

/// The airspeed tape. `origin` is its left edge at the height of the pointer.
void crtZARSpeedTape(Scene& scene, SpeedTapeMemory& memory, Point origin);

}  // namespace zar
