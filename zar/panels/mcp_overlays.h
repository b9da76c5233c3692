#pragma once

#include "zar/draw/scene.h"

// What the graphical mode control panel writes across the layout, wherever it stands itself.

namespace zar {

/// The outline of the customer's screen, and the keys that place the panel.
void drawSetUpOverlay(Painter& paint);

/// The guidance telegram, the aircraft's state and a reminder of the keys, where they are wanted.
void drawDataOverlay(Scene& scene);

}  // namespace zar
