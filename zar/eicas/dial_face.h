#pragma once

#include "zar/draw/painter.h"

// What the round engine dials share. They stand on the origin and read clockwise from the right.

namespace zar {

inline constexpr double kEngineDialRadius = 30;
inline constexpr double kEngineDialZero = 90;  ///< Compass angle.
inline constexpr double kEngineDialEnd = 300;  ///< Compass angle.
inline constexpr Colour kDialSectorGrey = Colour::grey(0.4);

/// Where the large readout starts, and its size.
inline constexpr Point kDialReadout{2, 3.5};
inline constexpr double kDialReadoutSize = 17;

/// Fills a dial between two compass angles, but for no more than one turn.
void fillDialSector(Painter& paint, double from, double to, double radius = kEngineDialRadius);

void drawDialNeedle(Painter& paint, double angle, double length = kEngineDialRadius);

}  // namespace zar
