#pragma once

#include <string>
#include <vector>

#include "zar/draw/geometry.h"

// The readouts in the tapes' boxes turn like the drums of a counter. A higher drum rolls only
// while the one below it passes from 9 to 0. Places are those of the tape.
namespace zar {

class Painter;

/// What is printed at one place of a drum.
struct DrumFigure {
    std::string text;
    Point start;
    double size = 0;
};
using DrumFigures = std::vector<DrumFigure>;

/// With `hundredsShown` false the hundreds drum is left out, whatever the speed.
DrumFigures speedFigures(double ias, bool hundredsShown = true);
DrumFigures altitudeFigures(double altitude);

/// In white, as far as they show through `window`. It leaves the clip reset.
void drawFigures(Painter& paint, const DrumFigures& figures, const Rect& window);

}  // namespace zar
