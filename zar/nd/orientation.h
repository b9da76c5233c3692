#pragma once

#include "zar/draw/geometry.h"
#include "zar/state/cockpit.h"

namespace zar {

/// From the aircraft symbol of the expanded forms to the middle of the display.
inline constexpr Point kArcToDisplayCentre{0, 100};

/// Whether the mode shows the route and what lies round it.
inline bool showsMap(const EfisState& efis) {
    return efis.mode() == NdMode::Map || efis.mode() == NdMode::Unnamed;
}

/// Whether the mode follows a receiver's course. Such a mode always has the heading up.
inline bool isRadioMode(NdMode mode) { return mode == NdMode::Approach || mode == NdMode::Vor; }

/// Which way is up on a map or compass. Degrees.
struct Orientation {
    bool headingUp;    ///< Else the track is.
    double cardAngle;  ///< Up on the compass card.
    double mapAngle;   ///< Up from true north.
    double drift;      ///< How far the track lies to the right of the heading.

    /// Where the track points on the screen, as a compass angle.
    double trackAngle() const { return headingUp ? drift : 0; }
};

inline Orientation orientationOf(const Cockpit& cockpit, bool headingUp) {
    const SimFlightData& flight = cockpit.flight;
    const double reference = cockpit.display.trueNorthReference() ? flight.magVar : 0;
    return {.headingUp = headingUp,
            .cardAngle = headingUp ? flight.magHeading : flight.magneticTrack(),
            .mapAngle = headingUp ? flight.magHeading - flight.magVar : flight.trueTrack(),
            .drift = flight.magneticTrack() - flight.magHeading - reference};
}

}  // namespace zar
