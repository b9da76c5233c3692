#pragma once

#include "zar/draw/lists.h"

// How the flight director's commands are shown. The origin is the attitude centre.
namespace zar {

class Painter;
struct AnnunciatedModes;
struct Cockpit;
struct FlightDirectorMemory;
struct Scene;
struct Settings;

/// The flight director of the classic attitude displays, with the aircraft symbol that goes with
/// it.
void crtFD(Scene& scene, FlightDirectorMemory& memory, const AnnunciatedModes& modes);

/// The fill or the outline of the aircraft symbol that goes with cross bars.
void drawCrossSymbolPart(Painter& paint, const Settings& settings, List part);

// The glass display calls these in turn.

/// Computes, limits and smooths the commands. True when the cues are to be drawn.
bool updateFlightDirector(Scene& scene, FlightDirectorMemory& memory,
                          const AnnunciatedModes& modes);

/// The attitude at which the wing would stall, shown with flaps out or at low speed. It also caps
/// the pitch command.
void drawPitchLimit(Scene& scene, FlightDirectorMemory& memory, double angleOfAttack);

/// Lets the simulator's own flight director, or the cockpit interface, override the commands.
void takeExternalCommands(Cockpit& cockpit);

void drawFlightDirector(Scene& scene, const AnnunciatedModes& modes);

}  // namespace zar
