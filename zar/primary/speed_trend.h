#pragma once

#include <optional>

namespace zar {

struct Cockpit;

/// The arrow on the airspeed tape that points to the speed of five seconds from now.
class SpeedTrend {
public:
    /// Takes one frame's step. The arrow's length in drawing units while it shows.
    std::optional<double> update(Cockpit& cockpit, double now);

private:
    void sample(double ias, double now);

    /// Seconds since midnight, so the first sample spans the whole time since then.
    double trendSampleTime_ = 0;
    double trendSampleIas_ = 0;
    // In knots per 10 s
    double trendSample_ = 0;
    double trendGate_ = 0;  ///< Decides whether the arrow shows.
    double trendFiltered_ = 0;
};

}  // namespace zar
