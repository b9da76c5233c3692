#pragma once

#include "zar/draw/geometry.h"

namespace zar {

struct Scene;

/// The vertical speed tape. `origin` is its left edge at the height of level flight.
void crtPFDVSI(Scene& scene, Point origin);

/// A needle on an arc, which fits the same place.
void crtPFDVSIArc(Scene& scene, Point origin);

}  // namespace zar
