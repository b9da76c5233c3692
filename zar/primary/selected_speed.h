#pragma once

#include "zar/draw/geometry.h"
#include "zar/state/stamp.h"

namespace zar {

class Painter;
struct Cockpit;

/// The magenta marker on the airspeed tape. It glides to a new selection, and waits at the end of
/// the tape for one that is out of sight.
class SelectedSpeedBug {
public:
    void update(Cockpit& cockpit);
    /// Its brackets move only while it is drawn.
    void draw(Painter& paint, const Cockpit& cockpit, double now);

private:
    void moveBrackets(bool open, double now);

    double selSpeedDrawn_ = 0;  ///< Kt.
    double markerBracket_ = 0;  ///< How far its brackets have opened, 0 to 12.
    bool bracketsOpening_ = false;
    Stamp bracketTime_;
};

/// The selection above the tape, in knots or as a Mach number. The tape stands at `tapeOrigin`.
void drawSelectedSpeed(Painter& paint, const Cockpit& cockpit, Point tapeOrigin);

}  // namespace zar
