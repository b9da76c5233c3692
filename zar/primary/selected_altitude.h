#pragma once

#include "zar/draw/geometry.h"
#include "zar/state/stamp.h"

// The selected altitude on and above the altitude tape, whose origin is the current one.
namespace zar {

class Painter;
struct Cockpit;

/// The magenta marker. It glides to a new selection, and waits at the end of the tape for one
/// that is out of sight.
class SelectedAltitudeBug {
public:
    void draw(Painter& paint, const Cockpit& cockpit);

private:
    double selAltSmoothed_ = 0;  ///< Ft.
};

/// The selection in feet and, if wanted, in metres. The tape stands at `tapeOrigin`.
void drawSelectedAltitude(Painter& paint, Cockpit& cockpit, Point tapeOrigin);

/// The white box round the selection while it is being approached, and the amber one that flashes
/// round the altitude once the aircraft has left it.
class AltitudeAlert {
public:
    void draw(Painter& paint, Cockpit& cockpit, double now);

private:
    void timeAcquisition(const Cockpit& cockpit, double now);

    Stamp altAlertTime_;
    bool panelAlerted_ = false;  ///< The mode control panel's own alert, in the last frame.
    bool altAlertBlinkOn_ = false;
    Stamp altAlertBlinkTime_;
};

/// A height in metres, right-aligned from `start`, in the current colour and with a blue "M".
void drawMetres(Painter& paint, double feet, Point start);

}  // namespace zar
