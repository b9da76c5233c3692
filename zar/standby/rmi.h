#pragma once

#include "zar/standby/dial.h"

// The radio magnetic indicators. Needle angles run counter-clockwise from 3 o'clock, where a
// needle without a station parks.
namespace zar {

struct RmiNeedles {
    double rmiNeedle1 = 0;
    double rmiNeedle2 = 0;
};

/// One frame's step towards `target`: the short way round, at a degree in 20 ms. It snaps on
/// within 4 degrees, or where a slow frame would carry it more than that past.
double followBearing(double needle, double target, double cycleTimeFactor);

void crtStbyRMI(Scene& scene, RmiNeedles& needles, const Mount& mount);
void crt767RMI(Scene& scene, RmiNeedles& needles, const Mount& mount);
void crt737RMI(Scene& scene, RmiNeedles& needles, const Mount& mount);

/// Only the card and the needles, which jump to their bearings.
void drawPlainRmi(Painter& paint, const Cockpit& cockpit);

}  // namespace zar
