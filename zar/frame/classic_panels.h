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

}  // namespace zar
