#pragma once

#include "zar/draw/geometry.h"
#include "zar/primary/per_side.h"
#include "zar/state/sim_nav_data.h"

namespace zar {

struct Scene;

/// Where one side's diamonds stand, drawing units.
struct DeviationPointers {
    double vertDevSmoothed = 0;
    double latDevSmoothed = 0;  ///< Before the scale's own factor.
    int heldDeviationWord = 0;  ///< The needle word of the last frame above 250 ft.
};

struct DeviationMemory {
    PerSide<DeviationPointers> pointers;
    double pathDevVertSmoothed = 0;  ///< The triangles of the path scales, drawing units.
    double pathDevLatSmoothed = 0;
};

struct DeviationInputs {
    NavReceiver receiver;
    Point stretch;       ///< Of the attitude indicator.
    bool singleChannel;  ///< "SINGLE CH" is annunciated.
};

/// The scales beside and below the attitude indicator, whose centre is the origin. They show the
/// receiver's deviations or those of the CDU program.
void drawDeviationScales(Scene& scene, DeviationMemory& memory, const DeviationInputs& inputs);

}  // namespace zar
