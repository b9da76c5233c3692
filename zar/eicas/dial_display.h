#pragma once

#include "zar/eicas/eicas_memory.h"
#include "zar/eicas/engine_pages.h"

namespace zar {

/// The engine display with round dials, or the synoptic page that `enginePageName` names.
void crtEngine(Scene& scene, EicasMemory& memory, Point origin, EicasUnit unit);

}  // namespace zar
