#pragma once

#include <cstddef>
#include <vector>

#include "standin/airfield.h"

namespace standin {

struct TurningPoint {
    FieldPoint point;
    double altitude;  ///< Ft.
};

/// Where the circuit turns, in the order flown.
std::vector<TurningPoint> turningPoints();

/// A circuit of some 25 minutes: take-off, climb, cruise with turns, ILS approach and landing.
class ScriptedFlight {
public:
    explicit ScriptedFlight(int engineCount = 2) : state_(withEngines(twinJet(), engineCount)) {}

    /// Flies on for `seconds`, which should be well below one.
    void advance(double seconds);

    const FlightState& state() const { return state_; }

    /// Whether the aircraft has landed and stopped.
    bool finished() const;

private:
    struct LegProgress;

    LegProgress progress() const;
    void steer(const LegProgress& leg, double seconds);
    void climb(const LegProgress& leg, double seconds);
    void holdSpeed(const LegProgress& leg, double seconds);
    void workCockpit(const LegProgress& leg, double seconds);

    FlightState state_;
    FieldPoint point_;
    double track_ = kRunwayCourse;
    std::size_t next_ = 1;  ///< The waypoint ahead.
};

}  // namespace standin
