#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The point under `pixel` (from the window's top left) in a plane `distance` before the eye.
Point underPixel(const Scene& scene, Point pixel, double distance);

/// The point under the mouse pointer in a plane whose origin is drawn at `shift` and `depth`.
Point underPointer(const Scene& scene, Point shift, double depth);

/// Whether `point` lies less than `reach` from `centre`, across and up.
bool hits(Point point, Point centre, Point reach);

/// The pointer's place in the layout, written beside it.
void drawPointerCoordinates(Scene& scene);

}  // namespace zar
