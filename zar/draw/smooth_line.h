#pragma once

#include <vector>

#include "zar/draw/primitives.h"

namespace zar {

/// Appends the triangles of a smoothed line: a solid core between two edges that fade out over a
/// pixel. Unlike OpenGL's smoothed lines they share a batch with polygons and text, whatever their
/// width, and look the same with every driver.
///
/// The ends are in the eye's coordinates, beyond the near plane. `halfViewport` is in pixels.
void addSmoothLine(std::vector<Vertex>& triangles, const Vertex& from, const Vertex& to,
                   double widthPixels, Point halfViewport);

}  // namespace zar
