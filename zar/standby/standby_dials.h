#pragma once

#include "zar/standby/dial.h"

namespace zar {

struct SphereMemory;

/// The standby altimeter's reading, ft. Without a setting of its own it follows the main one.
double standbyAltitude(const Cockpit& cockpit, double stbyBaroInHg);

/// The compass angle of the standby airspeed needle.
double standbySpeedAngle(double ias, double rawIas);

void crtStbyHorizon(Scene& scene, SphereMemory& sphere, const Mount& mount, bool analog);
void crtStbyAltimeter(Scene& scene, const Mount& mount, double stbyBaroInHg);
void crtStbySpeed(Scene& scene, const Mount& mount);
/// A small altimeter above a moving airspeed scale, in one case.
void crtStbySpdAlt(Scene& scene, const Mount& mount, double stbyBaroInHg);

/// The three upper instruments of the cluster without cases or lighting, moved by `offset`.
void crtStbyIntegrated(Scene& scene, Point offset);

/// Where a member of the cluster stands, from the horizon. Mends a zoom too small to see.
Mount standbyMount(Cockpit& cockpit, int element);

}  // namespace zar
