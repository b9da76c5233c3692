#pragma once

#include "zar/state/stamp.h"

// The middle of the integrated standby instrument, whose centre is the origin.
namespace zar {

class Painter;
struct Cockpit;

/// Degrees.
struct ShownAttitude {
    double roll = 0;
    double pitch = 0;
};

/// On command the horizon swings one way, then the other, and comes to rest.
class IsisAttitudeReset {
public:
    /// What to show in this frame. Clears `isisAttReset` when the swing is over.
    ShownAttitude update(Cockpit& cockpit, double now);

private:
    Stamp isisResetStart_;
    ShownAttitude shown_;
};

void drawIsisAttitude(Painter& paint, const Cockpit& cockpit, const ShownAttitude& attitude);

/// The two deviation scales, if the approach mode is on.
void drawIsisApproach(Painter& paint, const Cockpit& cockpit);

/// `isisAppMode` while it is on, and `isisBaroUnit` for hectopascals.
inline constexpr int kIsisButtonOn = 11;

}  // namespace zar
