#pragma once

#include "zar/draw/geometry.h"
#include "zar/state/stamp.h"

// The altimeter setting below the altitude tape.
namespace zar {

struct Cockpit;
struct Scene;

/// Takes this side's STD switch from the EFIS panel that drives it.
void readStdSwitch(Cockpit& cockpit);

/// Whether the crew has passed the transition without changing to or from STD.
bool baroReminderDue(const Cockpit& cockpit);

/// The setting, boxed in amber while a change is due. The origin lies 10 right of and 10 below
/// the tape's.
void drawBaroSetting(Scene& scene);

/// The customer layout's second readout, for a tape whose own is covered by the map.
void drawCustomerBaroSetting(Scene& scene, Point origin);

/// Whether the two altimeters' settings have differed for five seconds. `altDisagreeTime` keeps
/// since when.
bool altimetersDisagree(const Cockpit& cockpit, Stamp& altDisagreeTime, double now);

}  // namespace zar
