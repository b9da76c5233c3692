#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// Turns the operator's `enginePageIndex` into `enginePageName` and `lowerEicasPage`, and corrects
/// an index without a page. The name is never cleared. The 737's status lines are drawn at once.
void SelectEnginePages(Scene& scene);

}  // namespace zar
