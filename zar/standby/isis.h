#pragma once

#include "zar/standby/dial.h"
#include "zar/standby/isis_attitude.h"

namespace zar {

struct IsisMemory {
    double isisQnhEstimate = 0;  ///< The setting that would show the true altitude, inHg; 0 none.
    IsisAttitudeReset reset;
};

/// The integrated standby instrument: attitude, speed, altitude and heading on one small screen.
void crtISIS(Scene& scene, IsisMemory& memory, const Mount& mount, double stbyBaroInHg);

}  // namespace zar
