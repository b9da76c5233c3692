#pragma once

#include "zar/draw/geometry.h"

namespace zar {

struct Scene;

/// The symbol that shows where the aircraft is going, as against where it points.
class FlightPathVector {
public:
    /// Moves and draws it if this side has switched it on. The origin is the attitude centre.
    void draw(Scene& scene, double angleOfAttack, Point stretch);

private:
    double fpvPathSmoothed_ = 0;   ///< Degrees.
    double fpvDriftSmoothed_ = 0;  ///< Drawing units.
};

}  // namespace zar
