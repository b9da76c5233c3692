#pragma once

#include <span>

#include "zar/panels/mcp_controls.h"

namespace zar {

/// Draws registered controls in their places, each in the state of its entry in `clickItems`.
void drawControls(Scene& scene, std::span<const PanelControl> controls);

}  // namespace zar
