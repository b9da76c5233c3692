#pragma once

// Which aircraft family is shown, and in which display style.

namespace zar {

struct Cockpit;

/// Before a load: the style that the bezel picture and the setting "ForceEFIS" imply.
void presetDisplayStyle(Cockpit& cockpit);

/// Before a type file's lines: the forced style, or none, so that the file can choose.
void resetDisplayStyle(Cockpit& cockpit);

/// After them: the family by the type's name and the simulator's aircraft; a forced style has the
/// last word. `normalEicas` is the file's wish not to have the 767-style EICAS.
void settleFamilyAndStyle(Cockpit& cockpit, bool normalEicas);

}  // namespace zar
