#pragma once

#include "zar/draw/scene.h"
#include "zar/state/input_state.h"

namespace zar {

/// The point of the layout being shown that lies under the pointer.
Point pointerInLayout(const Scene& scene);

/// What the right button picks up: an element near the pointer, else the layout's view.
int elementUnderPointer(const Scene& scene);

/// Selects `element` and lets it follow the pointer, from the next movement on.
void beginDrag(InputState& input, int element);

/// Moves the menu, or else the selection, as far as the pointer has come since the last step.
void dragTo(Scene& scene, Point pixel);

}  // namespace zar
