#pragma once

#include <optional>
#include <vector>

#include "zar/base/geodesy.h"
#include "zar/draw/map_symbols.h"
#include "zar/state/stamp.h"

namespace zar {

/// Where an aircraft is and where it is going.
struct Motion {
    GeoPoint position;
    double altitudeFt = 0;
    double headingDeg = 0;  ///< True.
    double speedKt = 0;
    double verticalRate = 0;  ///< Ft/min.
};

/// How to get out of the way.
struct Resolution {
    bool climb = false;
    std::optional<int> verticalSpeed;  ///< The change needed, ft/min; nothing when none is enough.
};

struct Assessment {
    Threat threat = Threat::Other;
    Resolution resolution;  ///< Only for a resolution advisory.
};

/// Hundreds of feet that `altitudeFt` lies above the own aircraft.
int relativeAltitude(double altitudeFt, double ownAltitudeFt);

/// Follows both aircraft for up to 45 s, for as long as they close in.
Assessment assess(const Motion& own, const Motion& target);

/// Keeps the advisories of `AlertState`, and knows what the crew has been told of them.
class TrafficAdvisories {
public:
    void raise(Cockpit& cockpit, const Assessment& assessment, double now);

    /// Ends them 5 s after the last threat, and near the ground.
    void expire(Cockpit& cockpit, double now) const;

    /// The codes for the sound program that have become due since the last call, in order.
    std::vector<int> takeAuralCodes(const Cockpit& cockpit);

private:
    Stamp tcasAdvisoryTime_;
    int tcasAuralLastState_ = 0;
    int tcasAuralLastVs_ = 0;
};

}  // namespace zar
