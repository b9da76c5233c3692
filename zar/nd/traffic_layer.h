#pragma once

#include <vector>

#include "zar/draw/scene.h"
#include "zar/nd/traffic_table.h"

namespace zar {

/// Bits of `tcasAlertBits`.
namespace traffic_alert {
inline constexpr int kWarning = 1;
inline constexpr int kAlert = 2;
}  // namespace traffic_alert

/// One of X-Plane's aircraft, of which only the position is known.
struct ExtensionTarget {
    GeoPoint position;
    int relAlt = 0;         ///< Hundreds of feet above the own aircraft.
    int labelSide = 0;      ///< 0 inside the band of heights that raises alerts.
    int tcasAlertBits = 0;  ///< See `traffic_alert`.
};

/// The traffic round the aircraft. Both sides show the same.
struct TrafficMemory {
    TrafficTable table;
    TrafficAdvisories advisories;
    std::vector<ExtensionTarget> xpTraffic;
    Stamp xpTrafficTime;

    /// Whether the link has been asked this frame: it answers one question a frame. Every display
    /// still judges a target of its own.
    bool scanned = false;
    /// Whether the simulator's table was read in this frame. Only then do the targets take their
    /// turns, at which one that no longer comes in is freed.
    bool tableRead = false;
    /// Once the table's traffic has been drawn, its band of heights serves X-Plane's aircraft too
    /// for the rest of the run. The setting itself is left as it was.
    bool tableBandInForce = false;

    /// As each frame begins.
    void newFrame() {
        scanned = false;
        tableRead = false;
    }
};

/// Reads some more of the traffic (once a frame), judges one target and sounds the advisories.
void crtTCAS(Scene& scene, TrafficMemory& traffic);

/// The targets, with the origin at the map's reference position.
void drawTraffic(Scene& scene, const TrafficMemory& traffic);

/// Whether the self-test has come to the point where it shows its made-up targets.
bool testTrafficShown(const Scene& scene);

/// The ring of dots round the aircraft at the origin, and the self-test's targets.
void drawTrafficRing(Scene& scene);

}  // namespace zar
