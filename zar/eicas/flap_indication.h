#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The flap tape of the upper EICAS. It keeps learning where a round gauge takes its place.
void drawFlapIndication(Scene& scene);

}  // namespace zar
