#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The lowest selections of the speed knob.
inline constexpr double kLowestMcpAirspeed = 100;  ///< Kt.
inline constexpr double kLowestMcpMach = 400;      ///< Mach x 1000.

/// The customer layout's graphical mode control panel, 510 by 100 units from `origin` at a scale of
/// 1, with its EFIS panel and its overlays.
void AutoPilot(Scene& scene, Point origin, double scale);

}  // namespace zar
