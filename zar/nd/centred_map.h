#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// The map with the aircraft in the middle of a compass rose, 100 units above `arcCentre`.
/// Clips in the caller's clip frame, and leaves the clip reset.
void crtNDMapCtr(Scene& scene, NdMemory& memory, Point arcCentre);

}  // namespace zar
