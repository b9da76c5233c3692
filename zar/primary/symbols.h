#pragma once

#include <string_view>

#include "zar/draw/geometry.h"

// What several instruments of the primary flight display draw alike.
namespace zar {

class Painter;

/// The amber flag of a tape that has nothing to show: `letters` one below the other, in a box
/// that reaches from 34 down to `bottom`.
void drawTapeFlag(Painter& paint, std::string_view letters, double bottom);

/// The customer variant's backing for a readout that would otherwise stand against the sky.
void drawCustomerPlate(Painter& paint, Point corner, Point opposite);

/// The feathers of the pitch limit, in the current colour and width.
void drawPitchLimitSymbol(Painter& paint);

/// The primary display's amber, or the background colour in the dark phase of a blink.
void selectBlinkingAmber(Painter& paint, bool lit);

}  // namespace zar
