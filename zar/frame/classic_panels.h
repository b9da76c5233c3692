#pragma once

#include "zar/draw/geometry.h"

// The panels of round instruments that take the primary flight display's place.
namespace zar {

class Displays;

void crt767Main(Displays& displays, Point origin);

/// The 737's panel is spread over both screens of a side; this is the primary display's share.
void crt737Main(Displays& displays, Point origin);

/// The two instruments of the 737's panel that stand beside the navigation display.
void draw737BesideNd(Displays& displays, Point origin);

/// The scale that an element of the 767's panel, or the chronometer, is drawn at before its zoom is
/// added; 1 for the panel as a whole, whose zoom is not drawn.
double classicBaseScale(int element);

}  // namespace zar
