#pragma once

#include <string>

#include "zar/draw/scene.h"

// What the round instruments share. Each draws in units of its own, with a radius of about 100.
namespace zar {

/// Where an instrument stands.
struct Mount {
    Point centre;
    double scale = 1;
};

/// Enters the instrument's own units.
Placement mounted(Painter& paint, const Mount& mount);

/// Tells the layout editor where `element` was drawn.
void recordCentre(Cockpit& cockpit, int element, Point centre);

/// Clips to `area` of the current coordinates.
void clipHere(Painter& paint, const Rect& area);

/// Turns a list that lies along +x to a compass angle.
void drawNeedle(Painter& paint, List needle, double angle, double scale = 1);

/// Moves a list that stands on its own origin out to the rim, at a compass angle.
void drawRimMarker(Painter& paint, List marker, double angle, double radius);

/// A grey ring that covers the root of the needles.
void drawHub(Painter& paint, double outerRadius, double innerRadius);

/// How an instrument rings itself while the operator moves it: green at a width of 2, green at the
/// width in force, or in the colour and width in force.
enum class RingStyle { GreenWidth2, Green, InForce };

/// The ring round the element that the operator is moving.
void drawSelectionRing(Scene& scene, int element, double radius = 120,
                       RingStyle style = RingStyle::GreenWidth2);

/// Darken a standby instrument while it has no power.
void veilDisc(Scene& scene, double radius = 100, Point centre = {});
void veilRect(Scene& scene, Point corner, Point opposite);

/// A cell of the bezel picture, if bezels are on.
void drawBezel(Scene& scene, int piece, Point centre, double scale);

/// The compass angle of a needle that goes round once in `feetPerTurn`.
double turnAngle(double feet, int feetPerTurn);

/// An altimeter setting, to the hundredth of an inch that its knob can set.
class PressureSetting {
public:
    explicit PressureSetting(double inHg);

    /// Instruments differ in the last digits of `perInch`, and so in which way a setting that
    /// converts to a whole and a half hectopascal rounds.
    std::string hectopascals(double perInch, std::string_view pattern = "0000") const;
    std::string inches() const;

private:
    double inHg_;
};

/// The standby altimeter's own setting or, while the simulator has none, this display's.
PressureSetting standbySetting(const Cockpit& cockpit, double stbyBaroInHg);

}  // namespace zar
