#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The head-up display, which takes the primary flight display's place. The layout mirrors it.
void crtHUD(Scene& scene, Point origin);

}  // namespace zar
