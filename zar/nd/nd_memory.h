#pragma once

#include <optional>
#include <string>

#include "zar/nd/traffic_layer.h"
#include "zar/primary/per_side.h"
#include "zar/state/stamp.h"

namespace zar {

/// The smoothed needles of one pilot's display.
struct NdNeedles {
    double arcLatDev = 0;          ///< Needle units for a localiser, degrees for a VOR.
    double roseLatDev = 0;         ///< Likewise.
    double gsPointerSmoothed = 0;  ///< Drawing units.
    int gsDevHeld = 0;             ///< The needle word of the last frame above 250 ft.
};

/// When the heading bug last moved.
struct HeadingBugWatch {
    double hdgBugLastValue = 0;
    Stamp hdgBugChangeTime;
};

/// What the navigation display remembers from frame to frame.
struct NdMemory {
    PerSide<NdNeedles> needles;
    /// The waypoint at the centre of the plan view when the plan was last loaded for it.
    PerSide<std::optional<std::string>> planCentreSeen;
    HeadingBugWatch headingBug;
    TrafficMemory traffic;

    double vnavPointerSmoothed = 0;  ///< Drawing units.
    double nav2BearingHeld = 0;      ///< The last radial that was not 0.
    Stamp wxrTestStart;
    Stamp noFmcStartTime;
};

}  // namespace zar
