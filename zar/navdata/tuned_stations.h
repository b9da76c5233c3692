#pragma once

#include "zar/state/stamp.h"

// The navigation receivers of a cockpit that runs without a simulator's radios: they find their
// stations in the navaid database.

namespace zar {

class Clock;
class SimLink;
struct Cockpit;
struct NavigationData;

struct TunedStations {
    struct Radio {
        int lastFreq = 0;     ///< At the last search.
        int listedIndex = 0;  ///< The station for which the map was last rebuilt.
    };

    Radio nav1;
    Radio nav2;
    Radio adf1;
    int adf2LastFreq = 0;
    Stamp recheckTime;

    double ilsCourse = 0;     ///< Of the last ILS on NAV1, degrees.
    double ilsElevation = 0;  ///< Ft.
};

/// The glideslope in degrees from what `fsILS` reports, which may be counted back from 360.
/// Without one it is the usual 3 degrees.
double glideSlopeAngle(double reported);

/// Identifies the stations on NAV1, NAV2 and the first ADF, drives the needles of an ILS on NAV1,
/// and hands it all to the cockpit interface.
void FindNavaids(NavigationData& navData, Cockpit& cockpit, SimLink& link, const Clock& clock);

/// Identifies the beacon on the second ADF.
void findAdf2Station(NavigationData& navData, Cockpit& cockpit);

}  // namespace zar
