#pragma once

#include "zar/draw/scene.h"
#include "zar/navdata/map_projection.h"

namespace zar {

inline constexpr Colour kMapCyan{0, 0.7, 0.9};

/// Compiles this side's symbols of the navaids around the projection's reference, for `DoNavs`.
void compileNavaids(Scene& scene, const MapProjection& projection);

}  // namespace zar
