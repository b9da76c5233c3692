#pragma once

#include "zar/state/stamp.h"

namespace zar {

namespace reading {
struct IlsStation;
}
struct Cockpit;

/// What the flight director steers to.
struct GuidanceTargets {
    double heading = 0;   ///< Degrees, magnetic.
    double vs = 0;        ///< Ft/min.
    double altitude = 0;  ///< Ft.
};

enum class ApproachState {
    Inactive = 0,
    Requested = 999,
    Armed = 991,
    LocaliserCaptured = 992,
    Final = 899,  ///< Flies the runway's course.
};

/// Guides the flight director onto NAV1's radial, localiser and glideslope by changing its
/// targets. It commands nothing in the simulator.
class ApproachCapture {
public:
    ApproachState approachState() const { return approachState_; }

    /// Arms the approach, unless one is under way.
    void request();

    /// Captures the ILS and flies it down to the runway.
    void Approach(Cockpit& cockpit, const reading::IlsStation& station, GuidanceTargets& targets,
                  double now);

    /// Intercepts and follows the selected course; of an ILS, only the localiser.
    void Nav1Lock(Cockpit& cockpit, const reading::IlsStation& station, GuidanceTargets& targets,
                  double now);

private:
    enum class Glideslope { Captures, Ignored };

    void arm(Cockpit& cockpit);
    void flyIls(Cockpit& cockpit, const reading::IlsStation& station, GuidanceTargets& targets,
                double now, Glideslope glideslope);
    void trackLocaliser(const Cockpit& cockpit, const reading::IlsStation& station, double distance,
                        GuidanceTargets& targets);
    void captureGlideslope(Cockpit& cockpit, double now, Glideslope glideslope);
    void land(Cockpit& cockpit, const reading::IlsStation& station, GuidanceTargets& targets);

    ApproachState approachState_ = ApproachState::Inactive;
    bool approachActive_ = false;
    bool locCaptured_ = false;
    bool navInterceptStarted_ = false;
    Stamp gsCaptureTime_;
};

}  // namespace zar
