#pragma once

#include <string>

#include "zar/state/stamp.h"

namespace zar {

class FlapTracker;
struct Cockpit;
struct Scene;
struct SimAutopilotData;

/// The time on the ground and the first ten seconds after lift-off.
class TakeoffWindow {
public:
    /// True while it lasts.
    bool update(bool onGround, double now);

private:
    Stamp takeoffWindowStart_;
};

/// Takes over the speeds entered on the CDU or the on-screen knob, and drops impossible ones.
void acceptSpeedEntries(Cockpit& cockpit);

/// Which codes of the CDU's speed word let the speeds entered on it in.
enum class CduCodes { NotAutomaticOrReset, NotAutomatic };

/// Only those of the CDU.
void takeCduSpeeds(SimAutopilotData& autopilot, CduCodes codes = CduCodes::NotAutomaticOrReset);

/// V1, VR, V2 and VREF on the airspeed tape, whose origin is the current one.
class ReferenceSpeeds {
public:
    void drawTakeoff(Scene& scene, bool takingOff);

    /// Returns the landing speed that it has marked, kt; 0 for none.
    double drawApproach(Scene& scene, const FlapTracker& flaps);

    /// Remembers the flap setting of the take-off: V2 is marked until it changes.
    void latchTakeoffFlaps(const Cockpit& cockpit, bool takingOff);

private:
    void drawV2(Scene& scene);

    std::string takeoffFlapsText_;
    bool prevTakeoffWindow_ = false;
    double flapSpeedSmoothed_ = 0;  ///< Kt.
};

}  // namespace zar
