#pragma once

#include "zar/draw/scene.h"
#include "zar/state/efis_state.h"
#include "zar/state/sim_nav_data.h"

// What the arc, the rose and the centred map show of the radios. The origin is at the aircraft.

namespace zar {

struct NdNeedles;
struct Orientation;

/// NAV1 for the captain, NAV2 for the first officer.
NavReceiver ownReceiver(const Cockpit& cockpit);

/// The first officer sees NAV2's flag only with a course selector of their own.
ToFrom shownToFrom(const Cockpit& cockpit);

/// Whether the map is to show lines through the station on NAV1. If so, `ilsLat` and `ilsLon` have
/// been read afresh.
bool readStationForLines(Scene& scene);

constexpr bool selectsVor(NeedleSource source) {
    return source == NeedleSource::Vor || source == NeedleSource::Unset;
}

/// Degrees by which the course lies to the right, to or from the station; 10 at most.
double vorDeviation(double course, double radial);

/// The glideslope needle, which stands still below 250 ft while the autopilot flies.
int heldGlideslopeNeedle(const Cockpit& cockpit, NdNeedles& needles);

/// Whether the aircraft is going down although the needle says that it is well below the beam.
bool sinkingBelowGlideslope(const Cockpit& cockpit, int needle);

/// Eases the pointer towards the needle and draws it against the scale round `centre`.
/// Only a pointer that is `solid` is filled.
void drawGlideslopePointer(Painter& paint, NdNeedles& needles, double target, Point centre,
                           bool solid);

/// Where that pointer is to stand for a needle.
constexpr double glideslopeHeight(int needle) { return -40.0 * needle / 110; }

/// A pointer's artwork, which lies along +x, at a compass angle of the screen.
void drawPointer(Painter& paint, List pointer, double angle);

/// Towards the station, while a VOR is received; on a localiser it only sets its colour and width.
void drawVorPointer(Painter& paint, List pointer, const NavReceiver& receiver, double cardAngle);

/// Where a relative bearing points on the screen.
double adfAngle(const Cockpit& cockpit, double needle, const Orientation& orientation);

/// The course with its cross-track bar and the desired track, at compass angles of the screen.
void drawFmsPointers(Scene& scene, double courseAngle, double trackAngle);

void drawToFromText(Painter& paint, ToFrom toFrom, Point start);
void drawGlideslopeFlag(Painter& paint, Point centre);
void drawLocaliserFlag(Painter& paint, Point centre);

/// Warns of a VOR frequency in the approach mode, and of a localiser's in the VOR mode.
void drawFrequencyDisagreement(Scene& scene, Point start);

}  // namespace zar
