#pragma once

#include "zar/draw/scene.h"

// The radios on the expanded forms.

namespace zar {

struct NdNeedles;
struct Orientation;

/// The courses through the tuned stations and the bearings from them, on the map.
void drawStationLines(Scene& scene);

/// The course with its deviation and the bearing pointers. The selected VOR pointers and the
/// localiser's flag are drawn at `innerScale`.
void drawArcPointers(Scene& scene, NdNeedles& needles, const Orientation& orientation,
                     double innerScale);

void drawArcGlideslope(Scene& scene, NdNeedles& needles);
void drawArcToFrom(Scene& scene);

}  // namespace zar
