#pragma once

#include "standin/flight_state.h"

/// One airfield with an ILS, a VOR and a beacon on a flat earth, and a twin jet to fly there.
namespace standin {

inline constexpr Position kThreshold{47, 8};
inline constexpr double kFieldElevation = 1400;
inline constexpr double kRunwayCourse = 92;  ///< 090 magnetic.
inline constexpr double kTouchdownMiles = 0.15;
inline constexpr double kGlidePathFeetPerMile = 318.4;

/// Nautical miles from the threshold, along the runway and to the right of it.
struct FieldPoint {
    double along = 0;
    double right = 0;
};

inline constexpr FieldPoint kLocaliser{1.8, 0};
inline constexpr FieldPoint kVor{14, -6};
inline constexpr FieldPoint kOuterMarker{-4, 0};

Position positionOf(FieldPoint point);
double distance(FieldPoint from, FieldPoint to);
/// True degrees.
double bearing(FieldPoint from, FieldPoint to);
FieldPoint moved(FieldPoint from, double course, double miles);

/// 0 to below 360, and -180 to 180.
double asDirection(double degrees);
double asTurn(double degrees);

/// On the threshold, brakes set, engines at idle, radios tuned to the field.
FlightState twinJet();

/// The same aircraft with two, three or four engines.
FlightState withEngines(FlightState state, int count);

/// Runs all engines at `n1` percent, with lever, temperatures and pressures to match.
void setPower(FlightState& state, double n1);

/// Puts the aircraft at `point`, making good the true `track`, and works out what follows from that
/// and from its airspeed, altitude and wind: heading, other speeds, temperatures and the radios.
void place(FlightState& state, FieldPoint point, double track);

}  // namespace standin
