#pragma once

// The airspeed tape of the head-up display and of the 767's attitude display.
namespace zar {

class Painter;

/// Ticks and labels, a unit to a knot, with `ias` at the height of the origin.
void drawSmallSpeedScale(Painter& paint, double ias, int minIAS, void (Painter::*colour)());

/// The readout's box, 100 above the origin. Its notch reaches to `tipX`.
void drawSmallSpeedBox(Painter& paint, double tipX, void (Painter::*colour)());

}  // namespace zar
