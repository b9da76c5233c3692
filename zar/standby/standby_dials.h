#pragma once

#include "zar/standby/dial.h"

namespace zar {

struct SphereMemory;

/// The standby altimeter's reading, ft. Without a setting of its own it follows the main one.
double standbyAltitude(const Cockpit& cockpit, double stbyBaroInHg);

/// The compass angle of the standby airspeed needle.
double standbySpeedAngle(double ias, double rawIas);

void crtStbyHorizon(Scene& scene, SphereMemory& sphere, const Mount& mount, bool analog);
/// `zoomAsFound` is the member's zoom before `standbyMount` mended it.
void crtStbyAltimeter(Scene& scene, const Mount& mount, double stbyBaroInHg, double zoomAsFound);
void crtStbySpeed(Scene& scene, const Mount& mount);
/// A small altimeter above a moving airspeed scale, in one case.
void crtStbySpdAlt(Scene& scene, const Mount& mount, double stbyBaroInHg);

/// The three upper instruments of the cluster without cases or lighting, moved by `offset`.
void crtStbyIntegrated(Scene& scene, Point offset);

/// Where a member of the cluster stands, from the horizon.
Point standbyCentre(const Cockpit& cockpit, int element);
/// Where a member stands and how large. Mends a dial's zoom too small to see.
Mount standbyMount(Cockpit& cockpit, int element);

}  // namespace zar
