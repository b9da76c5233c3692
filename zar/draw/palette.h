#pragma once

#include "zar/draw/colour.h"

namespace zar {

class Painter;
struct Cockpit;
struct Settings;

/// `colour` under the rules of brightness and blanking. Raises a brightness below its floor.
Colour dimmed(Cockpit& cockpit, Colour colour);

/// While the displays are blanked, every colour is drawn invisible: as the background where
/// dimming is not allowed. Otherwise `colour` itself.
Colour blanked(const Cockpit& cockpit, const Colour& colour);

/// The colour in which drawing hides what lies below.
Colour backgroundColour(const Cockpit& cockpit);

/// The colour to which the window is cleared.
Colour clearColour(const Cockpit& cockpit);

/// The standby horizon has custom colours of its own.
enum class Horizon { Main, Standby };

// A custom colour of the settings is not dimmed; the presets are.
void selectSkyColour(Painter& paint, const Settings& settings, Horizon horizon = Horizon::Main);
void selectGroundColour(Painter& paint, const Settings& settings, Horizon horizon = Horizon::Main);

/// The background of the primary flight display's tapes.
void selectTapeColour(Painter& paint, const Settings& settings);

}  // namespace zar
