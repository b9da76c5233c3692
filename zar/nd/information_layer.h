#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// The 787-style screen has a `Compact` form, with fewer blocks that stand further out.
enum class InfoForm { Whole, Compact };

/// All the texts and panels round the picture of the navigation display, and its dimmer.
void crtNDInfoMap(Scene& scene, NdMemory& memory, Point centre, InfoForm form = InfoForm::Whole);

}  // namespace zar
