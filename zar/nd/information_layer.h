#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// The 787-style screen has a `Compact` form, with fewer blocks that stand further out.
enum class InfoForm { Whole, Compact };

/// Who lays the display's dimmer over the layer: the layer itself, or the rose drawn over it, which
/// dims the whole display once it is done. Dimmed twice, the texts would fade faster than the rose.
enum class InfoDimmer { Own, ByTheRose };

/// All the texts and panels round the picture of the navigation display, and its dimmer.
void crtNDInfoMap(Scene& scene, NdMemory& memory, Point centre, InfoForm form = InfoForm::Whole,
                  InfoDimmer dimmer = InfoDimmer::Own);

}  // namespace zar
