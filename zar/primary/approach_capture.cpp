#include "zar/primary/approach_capture.h"

#include "zar/base/angles.h"
#include "zar/base/geodesy.h"
#include "zar/base/rounding.h"
#include "zar/link/readings.h"
#include "zar/navdata/tuned_stations.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kFeetPerMile = 6076;
constexpr double kLocaliserLead = 2;   // NM
constexpr double kLeadSeconds = 20;    // of flight, towards a radial
constexpr double kClimbTarget = 1000;  // ft, the altitude target while the glide path climbs

template <typename Place>
GeoPoint positionOf(const Place& place) {
    return {place.latitude, place.longitude};
}

void takeFirstOfficersCourse(Cockpit& cockpit) {
    if (!cockpit.display.captainSide && cockpit.settings.useCoPilotOBS) {
        cockpit.nav.nav1Course = cockpit.nav.nav2Course;
    }
}

/// Near the centre line the correction is raised, so that it does not fade before the line is met.
double tightened(double correction) {
    if (std::abs(correction) < 6) correction *= 2;
    if (std::abs(correction) < 3) correction *= 2;
    return correction;
}

/// The vertical speed that holds the glide path, ft/min, with a flare over the last 70 ft.
double glidePathVs(const SimFlightData& flight, double slope, double distance) {
    constexpr double kLargestError = 119;
    const double height = flight.rawRadioAlt;
    const double pathHeight = MySin(slope) * kFeetPerMile * distance;
    const double error = limited((pathHeight - height) / (distance < 4 ? 6 : 8), kLargestError);
    const double vs = 8000 * error / kLargestError - 740 * (flight.ias / 140) * (slope / 3);

    if (height < 30) return 0;
    if (height < 40) return -20;
    if (height < 50) return vs / 15;
    return height < 70 ? vs / 3 : vs;
}

/// Divides the first commands after the capture, so that the nose goes down gently.
double captureDamping(const Stamp& capture, double now) {
    if (capture.within(3, now)) return 3;
    return capture.within(6, now) ? 2 : 1;
}

/// The point on the selected course that lies a little ahead of the aircraft.
GeoPoint leadPoint(const Cockpit& cockpit, GeoPoint station) {
    const SimNavData& nav = cockpit.nav;
    const GeoPoint aircraft = positionOf(cockpit.flight);
    const double distance = GreatCircle(aircraft, station);
    const double lead = cockpit.flight.groundSpeed * kLeadSeconds / 3600;
    const double radial = nav.nav1RadialSmoothed / 360 * 360.088;
    const double toTrue = AngleDiff(RhumbCourse(aircraft, station), radial);

    if (nav.nav1ToFrom == ToFrom::From) {
        return ProjectPoint(station, nav.nav1Course + toTrue, distance + lead);
    }
    return ProjectPoint(station, nav.nav1Course - 180 + toTrue, distance - lead);
}

}  // namespace

void ApproachCapture::request() {
    if (approachState_ == ApproachState::Inactive) approachState_ = ApproachState::Requested;
}

void ApproachCapture::Approach(Cockpit& cockpit, const reading::IlsStation& station,
                               GuidanceTargets& targets, double now) {
    takeFirstOfficersCourse(cockpit);
    if (approachState_ == ApproachState::Requested) arm(cockpit);
    flyIls(cockpit, station, targets, now, Glideslope::Captures);
}

void ApproachCapture::Nav1Lock(Cockpit& cockpit, const reading::IlsStation& station,
                               GuidanceTargets& targets, double now) {
    takeFirstOfficersCourse(cockpit);
    const SimNavData& nav = cockpit.nav;
    if (nav.nav1().verticalNeedle() != 0) {
        arm(cockpit);
        return flyIls(cockpit, station, targets, now, Glideslope::Ignored);
    }
    if (nav.nav1ToFrom == ToFrom::Off) return;

    const SimFlightData& flight = cockpit.flight;
    const double track =
        RhumbCourse(positionOf(flight), leadPoint(cockpit, positionOf(station))) + flight.magVar;
    const double heading =
        track + AngleDiff(flight.magHeading, flight.magneticTrack()) - flight.magVar;

    // The present heading is held until it leads past the point.
    const double turn = AngleDiff(heading, flight.magHeading);
    if (AngleDiff(track, nav.nav1Course) > 0 ? turn <= 0 : turn >= 0) navInterceptStarted_ = true;
    if (navInterceptStarted_) targets.heading = heading;
}

void ApproachCapture::arm(Cockpit& cockpit) {
    approachActive_ = true;
    cockpit.autopilot.glideslopeCaptured = false;
    approachState_ = ApproachState::Armed;
}

void ApproachCapture::flyIls(Cockpit& cockpit, const reading::IlsStation& station,
                             GuidanceTargets& targets, double now, Glideslope glideslope) {
    const SimFlightData& flight = cockpit.flight;
    double distance = GreatCircle(positionOf(flight), positionOf(station));
    if (distance < 1) distance -= 0.05;

    if (approachActive_) {
        trackLocaliser(cockpit, station, distance, targets);
    } else {
        locCaptured_ = false;
    }

    if (approachState_ != ApproachState::Inactive && flight.rawRadioAlt > 15 &&
        cockpit.nav.nav1().hasGlideslope) {
        captureGlideslope(cockpit, now, glideslope);
        if (cockpit.autopilot.glideslopeCaptured) {
            targets.vs = glidePathVs(flight, glideSlopeAngle(station.glideSlope), distance) /
                         captureDamping(gsCaptureTime_, now);
            // The director reads it only in the call that lets the glideslope go, at the runway.
            targets.altitude = targets.vs >= 0 ? kClimbTarget : 0;
        }
    }
    if (cockpit.autopilot.glideslopeCaptured || approachState_ == ApproachState::Final) {
        land(cockpit, station, targets);
    }
}

void ApproachCapture::trackLocaliser(const Cockpit& cockpit, const reading::IlsStation& station,
                                     double distance, GuidanceTargets& targets) {
    const SimFlightData& flight = cockpit.flight;
    const GeoPoint aircraft = positionOf(flight);
    const GeoPoint antenna = positionOf(station);
    if (std::abs(AngleDiff(RhumbCourse(aircraft, antenna), station.course)) > 90) {
        approachState_ = ApproachState::Final;
        return;
    }

    const GeoPoint aim = ProjectPoint(antenna, station.course + 180, distance - kLocaliserLead);
    const double course = RhumbCourse(aircraft, aim);
    const double offset = AngleDiff(course, station.course);
    const double correction = 0.75 * offset;
    const double heading =
        course + AngleDiff(flight.magHeading, flight.magneticTrack() - flight.magVar);

    const double turn = AngleDiff(heading + correction, flight.magHeading);
    if (approachState_ == ApproachState::Armed && (offset > 0 ? turn < 0 : turn > 0)) {
        locCaptured_ = true;
        approachState_ = ApproachState::LocaliserCaptured;
    }
    if (locCaptured_) targets.heading = heading + tightened(correction);
}

void ApproachCapture::captureGlideslope(Cockpit& cockpit, double now, Glideslope glideslope) {
    bool& captured = cockpit.autopilot.glideslopeCaptured;
    const double height = cockpit.flight.rawRadioAlt;
    const int needle = glideslopeNeedle(cockpit.nav.nav1Deviation);
    const bool meetsBeam = needle > -5 && needle < 10 && !captured;
    if (!meetsBeam && height >= 500) return;

    if (glideslope == Glideslope::Captures) captured = true;
    // Close to the ground there is no time for a gentle capture.
    gsCaptureTime_.set(height < 1000 ? now - 20 : now);
}

void ApproachCapture::land(Cockpit& cockpit, const reading::IlsStation& station,
                           GuidanceTargets& targets) {
    const double height = cockpit.flight.rawRadioAlt;
    if (height < 45) {
        targets.heading = station.course + cockpit.flight.magVar;
        approachState_ = ApproachState::Final;
    }
    if (height < 20) {
        cockpit.autopilot.glideslopeCaptured = locCaptured_ = approachActive_ = false;
        approachState_ = ApproachState::Inactive;
    }
}

}  // namespace zar
