#pragma once

#include <string>

// The flap tape learns where the detents lie: whenever the flaps rest, their angle and the lever's
// position are stored in the settings. Once all are known, each gets the same length of tape.

namespace zar {

struct Cockpit;

inline constexpr double kFlapTapeLength = 70;

/// What the flap indication shows. Places are measured down from the top of the tape.
struct FlapReading {
    double tape = 0;
    double marker = 0;  ///< The detent that the flaps are to reach.
    std::string markerText;
    bool calibrated = false;
};

/// Reads the flaps, publishes their setting for the other displays, and learns the detent.
FlapReading updateFlapReading(Cockpit& cockpit);

}  // namespace zar
