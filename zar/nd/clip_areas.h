#pragma once

#include "zar/draw/geometry.h"

// How much of each form is seen. All take the point where the expanded form has its aircraft, and
// give an area of the clip frame. That of the 767 panel is not the display's, but the panel's.

namespace zar {

struct Cockpit;

Rect arcClip(const Cockpit& cockpit, Point arcCentre);
/// Has room for the heading bug outside the arc.
Rect arcPointerClip(const Cockpit& cockpit, Point arcCentre);

Rect centredMapClip(const Cockpit& cockpit, Point arcCentre);
/// The card, and the route and symbols inside it.
Rect centredRouteClip(const Cockpit& cockpit, Point arcCentre);

Rect centredPlanClip(const Cockpit& cockpit, Point arcCentre);
Rect expandedPlanClip(const Cockpit& cockpit, Point arcCentre);

}  // namespace zar
