#pragma once

#include <string_view>

#include "zar/draw/scene.h"

namespace zar {

enum class MapSymbol {
    SecondLineBelow = -2,  ///< no symbol; the text is two lines lower
    LineBelow = -1,        ///< no symbol; the text is one line lower
    Vor = 1,
    Triangle = 2,
    Waypoint = 3,
    Airport = 4,
    SmallCircle = 5,
    None = 6,
    SmallHexagon = 7,
    FixCircle = 9,
    Diamond = 11,
    DashedRing = 13,  ///< drawn without its text
};

/// Draws a symbol and its label, both upright on the turning map. The label starts at the symbol's
/// centre, so it wants leading blanks; without a label nothing is drawn. The bits of `vorParts`
/// choose the parts of a VOR's symbol.
void glMapText(Scene& scene, std::string_view text, Point at, MapSymbol symbol, double size,
               int vorParts = 0);

enum class Threat { Other, Proximate, TrafficAdvisory, ResolutionAdvisory };

struct TrafficSymbol {
    std::string_view label;  ///< trailing blanks are dropped, leading ones kept
    Point at;
    double size = 10;
    int labelSide = 0;  ///< positive above, negative below, 0 beside
    int trend = 0;      ///< positive climbing, negative descending
    Threat threat = Threat::Other;
    bool onTurningMap = true;  ///< it is turned back, to stay upright
};

/// Draws one aircraft of the traffic display in the current colour.
void glTCASSymbol(Scene& scene, const TrafficSymbol& traffic);

}  // namespace zar
