#pragma once

#include <string>

namespace zar {

struct Cockpit;

/// A text of the mode annunciator.
struct Annunciation {
    std::string text;
    double width = 0;    ///< Indent that centres it in its column, drawing units.
    bool armed = false;  ///< It stands for a mode that is not active yet.
};

/// The autopilot's modes as the crew reads them.
struct AnnunciatedModes {
    Annunciation speed, roll, pitch;
    Annunciation armedSpeed, armedRoll, armedPitch;  ///< Only with a hardware panel.
    bool fdNoModes = false;  ///< The flight director has nothing to command.

    // Of the simulator's own autopilot
    bool hdgSelEngaged = false;
    bool navModeSelected = false;
    bool approachModeSelected = false;
};

/// Settles the mode codes in `cockpit` and looks up their texts. The codes are derived from the
/// simulator's autopilot, or adapted from what the panel hardware sends.
AnnunciatedModes annunciateModes(Cockpit& cockpit);

/// The flight director switch of the side being drawn.
bool ownDirectorSwitch(const Cockpit& cockpit);

}  // namespace zar
