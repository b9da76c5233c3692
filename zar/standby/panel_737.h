#pragma once

#include "zar/standby/dial.h"
#include "zar/state/stamp.h"

// The instruments of the classic 737 panel; its RMI is in rmi.h.
namespace zar {

struct NavReceiver;
struct PrimaryMemory;

struct Horizon737Memory {
    double runwayLatSmoothed = 0;
    int locDevHeld = 0;  ///< The needle word of the last frame above 200 ft.
};

/// The red and white band of the airspeed dial, which glides to the maximum speed.
class BarberPole {
public:
    /// `target` is a compass angle.
    void draw(Painter& paint, double target, double now);

private:
    double barberPoleAngle_ = 0;
    Stamp barberPoleTime_;
};

/// How far right of the course pointer the deviation bar stands.
double deviationBarOffset(const NavReceiver& receiver);

void crt737Horizon(Scene& scene, Horizon737Memory& memory, PrimaryMemory& primary,
                   const Mount& mount);
void crt737Airspeed(Scene& scene, BarberPole& barberPole, const Mount& mount);
void crt737Altimeter(Scene& scene, const Mount& mount);
void crt737VSI(Scene& scene, const Mount& mount);
void crt737HSI(Scene& scene, const Mount& mount);

/// The grey square behind a dial, unless the operator wants none.
void drawSquareCase(Scene& scene, double scale = 1);

}  // namespace zar
