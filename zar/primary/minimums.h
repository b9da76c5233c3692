#pragma once

#include "zar/state/stamp.h"

namespace zar {

struct Cockpit;
struct Scene;

/// Raised by a descent through the radio minimums, until a landing or a go-around.
struct RadioMinimumsAlert {
    Stamp radioMinAlertTime;  ///< Set while it is raised.
    double prevRadioAlt = 0;

    void update(const Cockpit& cockpit, double now);
};

/// Raised while the aircraft descends below the barometric minimums.
struct BaroMinimumsAlert {
    bool baroMinimumsAlert = false;
    bool baroMinimumsCrossed = false;  ///< It has only just passed them.
    Stamp baroMinCrossTime;
    double tapePrevAltitude = 0;

    void update(const Cockpit& cockpit, double now);
};

// The readouts; the origin is the attitude centre.
void drawBaroMinimums(Scene& scene, const BaroMinimumsAlert& alert);
void drawRadioMinimums(Scene& scene, RadioMinimumsAlert& alert);

/// How far the customer variant's barometric minimums push the other readouts up.
double readoutLift(const Cockpit& cockpit);

}  // namespace zar
