#pragma once

#include "zar/eicas/eicas_memory.h"

namespace zar {

/// The engine display with vertical tapes, or the synoptic page that `enginePageName` names.
void crtEngineV(Scene& scene, EicasMemory& memory, Point origin);

}  // namespace zar
