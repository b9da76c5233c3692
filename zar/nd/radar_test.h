#pragma once

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

namespace zar {

/// The weather radar's test pattern round the origin, while its test runs.
void drawRadarTest(Scene& scene, Stamp& wxrTestStart);

}  // namespace zar
