#pragma once

#include "zar/draw/scene.h"

// The route with north up round one of its waypoints. Both forms are placed by the point where
// the expanded map has its aircraft; they clip in the caller's clip frame and leave the clip reset.

namespace zar {

/// Inside two range rings.
void crtNDPlanCtr(Scene& scene, Point arcCentre);

/// Under the compass arc.
void crtNDMapPlan(Scene& scene, Point arcCentre);

}  // namespace zar
