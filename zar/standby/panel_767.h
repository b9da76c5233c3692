#pragma once

#include "zar/standby/dial.h"
#include "zar/state/stamp.h"

// The instruments of the classic 767 panel; its RMI is in rmi.h.
namespace zar {

struct PrimaryMemory;

struct ClockMemory {
    int clockLastTimeWord = 0;
    Stamp clockMinuteStart;  ///< The simulator gives no seconds, so they are counted from here.
};

/// Minutes and seconds as "12.34"; from the first hour on, hours and minutes.
std::string elapsedText(double seconds);

/// Degrees from 9 o'clock, clockwise in a climb; the scale of the 737's indicator too.
double verticalSpeedDeflection(double feetPerMinute);

void crt767Horizon(Scene& scene, PrimaryMemory& primary, const Mount& mount);
void crt767Airspeed(Scene& scene, const Mount& mount);
void crt767Altimeter(Scene& scene, const Mount& mount);
void crt767VSI(Scene& scene, const Mount& mount);
void crt767RA(Scene& scene, const Mount& mount);
void crt767Chrono(Scene& scene, ClockMemory& memory, const Mount& mount);

}  // namespace zar
