#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The error that the CDU program's path word holds, ft; positive when the path lies above.
double pathError(int cduPath);

/// The scale beside the expanded map that shows how far the aircraft is off its descent path.
void drawVerticalPath(Scene& scene, double& vnavPointerSmoothed);

}  // namespace zar
