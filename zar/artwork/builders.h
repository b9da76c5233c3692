#pragma once

#include <array>
#include <vector>

#include "zar/draw/painter.h"

// The shapes that several instruments share.

namespace zar {

/// Left, then right: the factor of x for each half of a symmetric shape.
inline constexpr std::array<int, 2> kBothSides{-1, 1};

/// From `first` to `last`, both included.
std::vector<double> steps(double first, double last, double step);

/// The compass angles of a full circle, from 0.
std::vector<double> allRound(double step);

/// The points at `radius` in each of the compass `angles`.
std::vector<Point> pointsAt(double radius, Several<double> angles);

/// Radial ticks from one radius to the other.
void drawTicks(Painter& paint, Several<double> angles, double from, double to);

/// A compass card's ticks, inwards from `radius`: long at the tens, short at the fives. A card
/// whose tens come round to 360 draws north twice, so that it stands out more.
enum class North { Once, Twice };
void drawCompassTicks(Painter& paint, double radius, double longTick, double shortTick,
                      North north = North::Once);

/// The labels of a compass card. Each starts left of its tick by a distance that suits its digits.
struct CompassLabels {
    double radius;
    double size;
    double leadOneDigit;
    double leadTeens;
    double leadFromTwenty;
};
void drawCompassLabels(Painter& paint, const CompassLabels& style, bool north360);

/// The notched bug on a compass ring.
struct HeadingBug {
    double innerRadius;
    double outerRadius;
    double halfAngle;
    double notchHalfAngle;
    bool baseThroughTip = true;  ///< else straight across between the corners
};
void drawHeadingBug(Painter& paint, const HeadingBug& bug);

/// The four white dots across a course pointer.
void drawDeviationDots(Painter& paint, double linePixels, double degreesPerSide);

/// The hollow bearing pointer of the second receiver, along +x.
struct DoublePointer {
    double halfWidth;
    double tipX;
    double tailShift;
    double headShift;
};
void drawDoublePointer(Painter& paint, const DoublePointer& pointer);

/// Triangles from an arc round the origin to one point; `corner` may lie inside or outside it.
void fillBetween(Painter& paint, Point corner, double radius, Several<double> angles);

/// White, with lines of this width.
void selectWhite(Painter& paint, double width);

/// A polygon; if `smooth`, with the outline that takes the steps out of its edges.
void fillSmoothly(Painter& paint, Points corners, bool smooth);

/// A white outline that hides what lies inside it.
void drawOpaqueOutline(Painter& paint, Points corners, double width);

/// A line of dashes up the y axis.
void drawDashesUp(Painter& paint, Several<double> starts, double length);

// The parts of a pitch ladder, 4.8 units to a degree.
void drawPitchLines(Painter& paint);
void drawPitchLabels(Painter& paint);
void drawPitchChevrons(Painter& paint);

/// The ticks of a bank scale, outwards from radius 90.
void drawBankTicks(Painter& paint, double lengthAtSixty);

/// A solid triangle that points down at `tip`, to mark wings level.
void drawBankZero(Painter& paint, Point tip);

/// The hundreds of an altitude tape, from `lowestFeet` to 1500 ft about the strip's origin.
struct AltitudeStrip {
    int lowestFeet;
    double feetPerUnit;
    double labelX;
    bool signedBelowZero = false;  ///< else the labels count down from the thousand below
};
void drawAltitudeStrip(Painter& paint, const AltitudeStrip& strip);

/// The ticks and labels of a radio altitude tape, a unit to a foot.
void drawRadioAltitudeStrip(Painter& paint);

}  // namespace zar
