#pragma once

#include "zar/draw/scene.h"
#include "zar/platform/events.h"

namespace zar {

/// A press, for the gear lever that can be placed apart from the panel.
void clickSeparateGearLever(Scene& scene);

/// A press, for the on-screen control panel. True when that has used it up.
bool clickControlPanel(Scene& scene, MouseButton button);

/// The pointer in the panel's units.
Point pointerOnPanel(const Scene& scene);

/// A left click at `pointer`, in the panel's units.
void operateControlPanel(Scene& scene, Point pointer);

}  // namespace zar
