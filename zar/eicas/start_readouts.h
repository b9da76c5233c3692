#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The inner values of the start model of engines 1 and 2, for whoever tunes a type file.
void drawEngineStartReadouts(Scene& scene);

}  // namespace zar
