#pragma once

#include "zar/primary/approach_capture.h"
#include "zar/state/stamp.h"

namespace zar {

struct AnnunciatedModes;
struct Cockpit;
struct Scene;

struct FlightDirectorMemory {
    // The commands
    double fdPrevVs = 0;        ///< Ft/min, from the last frame in which the simulator flew.
    double togaHeading = 0;     ///< Held during a take-off, degrees; 0 none.
    double fdBankFollower = 0;  ///< The commanded bank, at the rate at which a pilot rolls.
    Stamp fdBankStepTime;
    bool navLockActive = false;  ///< A NAV intercept has been flown in this run.
    ApproachCapture capture;

    // The cues that show them
    bool prevFdOn = false;
    Stamp fdPrevTick;
    double pliAngleSmoothed = 0;  ///< The pitch limit, degrees; 0 until it is first shown.
};

/// Computes the commands `fdBarPitch` and `fdBarRoll` from the selections and the captured beams.
void FDProc(Scene& scene, FlightDirectorMemory& memory, const AnnunciatedModes& modes);

/// The second half of `FDProc`: the commands that lead to `targets`.
void steerTo(const GuidanceTargets& targets, Cockpit& cockpit, FlightDirectorMemory& memory,
             double now);

}  // namespace zar
