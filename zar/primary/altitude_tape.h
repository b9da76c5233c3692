#pragma once

#include "zar/draw/geometry.h"
#include "zar/primary/minimums.h"
#include "zar/primary/per_side.h"
#include "zar/primary/selected_altitude.h"

namespace zar {

struct Scene;

struct AltitudeTapeMemory {
    SelectedAltitudeBug bug;
    AltitudeAlert alert;
    PerSide<BaroMinimumsAlert> baroMinimums;  ///< The attitude indicator's readout follows it.
    PerSide<Stamp> altDisagreeTime;
};

/// The altitude tape. `origin` is its left edge at the height of the pointer. The line width and
/// colour of its last step stay in force: the speed tape's customer plate is outlined in that
/// width.
void crtZARAltTape(Scene& scene, AltitudeTapeMemory& memory, Point origin);

}  // namespace zar
