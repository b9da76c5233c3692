#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// The full rose of the VOR and approach modes; with `steamGauges`, a mechanical instrument.
void crtNDRose(Scene& scene, NdMemory& memory, Point centre);

}  // namespace zar
