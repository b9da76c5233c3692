#pragma once

#include "zar/draw/geometry.h"
#include "zar/primary/deviation_scales.h"
#include "zar/primary/flight_path_vector.h"
#include "zar/primary/minimums.h"
#include "zar/primary/per_side.h"

namespace zar {

struct PrimaryMemory;
struct Scene;

struct AttitudeMemory {
    double angleOfAttack = 0;  ///< Degrees, as read at the end of the last frame.
    FlightPathVector pathVector;
    DeviationMemory deviations;
    PerSide<RadioMinimumsAlert> radioMinimums;
};

/// The attitude indicator around `centre`, with everything that lies on it or beside it: flight
/// director, approach scales, minimums, radio altitude and banners.
void crtZARAttitude(Scene& scene, PrimaryMemory& memory, Point centre);

}  // namespace zar
