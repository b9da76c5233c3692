#pragma once

#include <span>
#include <vector>

#include "zar/draw/geometry.h"

namespace zar {

/// The triangles, three points each, that fill closed `contours` by the non-zero winding rule.
std::vector<Point> tessellate(std::span<const std::vector<Point>> contours);

}  // namespace zar
