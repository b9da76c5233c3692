#pragma once

#include <optional>

#include "zar/state/stamp.h"

namespace zar {

class FlapTracker;
struct Cockpit;
struct FlapSchedule;
struct Scene;

/// In knots, for the present altitude.
struct LowSpeeds {
    double stallWarning = 0;
    double minimumManoeuvre = 0;
};

/// From the type's stall speed or, without one, from the flap detent's minimum speed.
LowSpeeds lowSpeeds(const Cockpit& cockpit, double detentMinimum);

/// The flap placard or the maximum Mach number, whichever is slower, kt. 500 while it is far off.
double maximumSpeed(const Cockpit& cockpit, double placard);

/// The barber poles and amber bands of the airspeed tape, whose edges glide to their speeds. The
/// captain's side also tells the cockpit where they stand, and when to sound the stall warning.
class SpeedLimits {
public:
    /// For the time on the ground: after lift-off they rise into view from below.
    void dropLowerBands(Cockpit& cockpit);

    /// The origin is the tape's.
    void draw(Scene& scene, const FlapSchedule& schedule, const FlapTracker& flaps, bool takingOff);

private:
    void glide(double& edge, double target) const;
    /// Returns the speed below which the stall warning sounds; nothing while the bands are hidden.
    std::optional<double> drawLowerBands(Scene& scene, double detentMinimum, bool liftingOff);
    void drawUpperBands(Scene& scene, double maximum, double amberFrom);
    void reportStall(Scene& scene, std::optional<double> warningSpeed);
    void reportLimits(Scene& scene);

    // The edges, kt. The top of the lower amber band is shared: see `DrawerHandover`.
    double redLowTop_ = 0;
    double amberLowBottom_ = 0;
    double amberHighBottom_ = 0;
    double amberHighTop_ = 0;
    double redHighBottom_ = 0;

    Stamp lastFrameTick_;
    int frameMilliseconds_ = 0;  ///< 0 when not known.
    bool stallWarning_ = false;
    bool stallWarningSent_ = false;
    double limitWordSent_ = 0;
};

}  // namespace zar
