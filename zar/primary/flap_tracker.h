#pragma once

#include <string>

#include "zar/primary/flap_schedule.h"

namespace zar {

struct Scene;

/// The byte that tells the systems program how the 737's leading edge devices stand.
int flapGroupByte(const AircraftType& aircraft, double flapWord);

/// Follows the flap lever for the airspeed tape, and reports it to the cockpit's other programs.
class FlapTracker {
public:
    /// Reads the lever and reports the detent that the last `scan` found.
    void follow(Scene& scene, bool takingOff);

    /// Finds the lever's detent; see `flapSchedule`.
    FlapSchedule scan(Cockpit& cockpit, bool takingOff, double landingSpeed);

    /// The flaps last moved out, so the crew is slowing down.
    bool extending() const { return extending_; }
    bool leverUp() const { return leverWord_ == 0; }
    bool leverUnmovedSinceLiftoff() const { return liftoffFlapLever_ != 0; }

    /// The speed that the 737's mode control panel is given for the flaps, kt; 0 none.
    double panelSpeed() const { return panelSpeed_; }

private:
    void readLever(Cockpit& cockpit, bool takingOff);
    void report(Scene& scene);

    double leverWord_ = 0;
    bool controlInputLatch_ = false;  ///< The lever has a word of its own.
    int liftoffFlapLever_ = 0;        ///< 0 once the lever has moved.
    bool wasOnGround_ = false;
    double prevFlapWord_ = 0;
    bool extending_ = false;
    int flapDetentIndex_ = 0;
    std::string prevFlapsText_;  ///< The setting last reported.
    double panelSpeed_ = 0;
};

}  // namespace zar
