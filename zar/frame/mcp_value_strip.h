#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The selections of the mode control panel, in five boxes above the upper EICAS.
void drawMcpValueStrip(Scene& scene);

}  // namespace zar
