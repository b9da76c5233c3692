#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// The expanded map, approach and VOR modes, with the aircraft symbol at `arcCentre`. A centred
/// mode goes to `crtNDMapCtr`. Clips in the caller's clip frame, and leaves the clip reset.
void crtNDMapArc(Scene& scene, NdMemory& memory, Point arcCentre);

}  // namespace zar
