#pragma once

#include "zar/draw/scene.h"

// The blocks of text in the corners of the navigation display. The origin is at its centre.

namespace zar {

/// Top right in the radio modes: this side's station, course and distance.
void drawStationBlock(Scene& scene);

/// Top right in the other modes, moved by `shift`: the next waypoint, its time and distance.
void drawActiveWaypoint(Scene& scene, Point shift);

/// Wipes the map from the two lower corners.
void clearNeedleBlocks(Painter& paint);

/// The lower corners: the stations that the bearing pointers show.
void drawNeedleBlocks(Scene& scene);

/// Left of a display that is part of the primary one: the waypoint that the customer's FMS marks.
void drawMarkedWaypoint(Scene& scene);

}  // namespace zar
