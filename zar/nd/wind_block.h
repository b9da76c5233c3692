#pragma once

#include <string>

#include "zar/draw/scene.h"

// The top left of the navigation display. The origin is at its centre.

namespace zar {

/// What is shown of an inertial reference that needs `seconds` more to align.
std::string alignmentText(double seconds);

/// The wind, or while the inertial references align, how long that will take.
void drawWindOrAlignment(Scene& scene);

void drawWindArrow(Scene& scene);

}  // namespace zar
