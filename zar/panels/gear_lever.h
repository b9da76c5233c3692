#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// From one position of a gear lever to the next, in its own units.
inline constexpr double kGearLeverStep = 50;

/// Gives a lever that has no position yet the gear's, and puts it down below 50 ft.
void settleGearLever(Scene& scene);

/// A click at `pointer`, measured from the UP position. The nearest position less than `reach` away
/// takes the lever, or moves it on if it stands there; `zoom` scales both. Below 30 ft it ends
/// down. A lever of no size, or turned inside out, has no positions to click.
void clickGearLever(Scene& scene, Point pointer, double reach, double zoom = 1);

}  // namespace zar
