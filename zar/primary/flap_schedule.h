#pragma once

#include <string>

namespace zar {

class Painter;
struct AircraftType;
struct Cockpit;
struct DrawerHandover;
struct FlapDetent;

/// A flap word as a part of its whole travel.
constexpr double flapFraction(double word) { return word / 16384; }

/// Stores a flap word on the detent table's scale, and keeps the position before it.
void setFlapLeverPos(DrawerHandover& handover, double word);

/// The number of the last detent that the lever has reached; 0 when there is none.
int detentAt(const AircraftType& aircraft, int flapLeverPos);

/// "UP", or the setting with a blank in front.
std::string detentText(const FlapDetent& detent);

/// A manoeuvre speed, labelled with the flap setting that goes with it.
struct FlapMark {
    std::string label;
    double knots = 0;  ///< 0 for no mark.

    bool operator==(const FlapMark&) const = default;
};

/// The speeds that hold for one flap detent, kt.
struct FlapSchedule {
    double minimum = 0;
    double placard = 0;
    double nextPlacard = 0;  ///< Of the setting that is selected next.

    // The marks, from fast to slow
    FlapMark first;
    FlapMark second;
    FlapMark third;
};

/// The schedule at `detent`. The second mark gives way to a `landingSpeed` above it.
FlapSchedule flapSchedule(const Cockpit& cockpit, int detent, double landingSpeed);

/// On the airspeed tape, whose origin is the current one.
void drawFlapMarks(Painter& paint, const Cockpit& cockpit, const FlapSchedule& schedule);

}  // namespace zar
