#pragma once

// How the flight director's commands are shown. The origin is the attitude centre.
namespace zar {

class Painter;
struct AnnunciatedModes;
struct Cockpit;
struct FlightDirectorMemory;
struct Scene;

/// The flight director of the classic attitude displays, with the aircraft symbol that goes with
/// it.
void crtFD(Scene& scene, FlightDirectorMemory& memory, const AnnunciatedModes& modes);

/// The aircraft symbol whose shape goes with the style of the cues.
void drawAttitudeAircraftSymbol(Painter& paint, const Cockpit& cockpit);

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
