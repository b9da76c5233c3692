#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The alert list, in the units of the upper information block.
void MessageDisplay(Scene& scene);

}  // namespace zar
