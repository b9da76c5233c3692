#pragma once

#include "zar/draw/geometry.h"

namespace zar {

struct Scene;

/// The compass arc below the attitude indicator, and the flight path warnings above it. The arc's
/// centre lies 10 above `origin`.
void crtZARHeading(Scene& scene, Point origin);

}  // namespace zar
