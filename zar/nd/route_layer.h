#pragma once

#include "zar/draw/scene.h"
#include "zar/navdata/map_projection.h"
#include "zar/navdata/route_drawing.h"

namespace zar {

/// Compiles this side's route, for `drawRoute`.
void compileRoute(Scene& scene, const RouteDrawing& drawing, const MapProjection& projection);

}  // namespace zar
