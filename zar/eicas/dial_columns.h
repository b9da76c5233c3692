#pragma once

#include "zar/eicas/dials.h"

// Three and four engines have no pages: each has a column of dials, and the fuel stands below.

namespace zar {

void drawThreeEngineDials(Scene& scene, EngineDialMemory& memory);
void drawFourEngineDials(Scene& scene, EngineDialMemory& memory);

}  // namespace zar
