#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// A press, for the graphical mode control and EFIS panels. True when a control has taken it.
bool clickMcpControl(Scene& scene);

}  // namespace zar
