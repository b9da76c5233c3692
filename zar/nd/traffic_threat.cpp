#include "zar/nd/traffic_threat.h"

#include "zar/base/rounding.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kSecondsAhead = 45;
constexpr int kSecondsToResolve = 30;
constexpr int kHighestAssessed = 59;  // hundreds of feet

/// The room round an aircraft that another must stay out of.
struct Zone {
    double miles;
    double feet;

    bool holds(double milesApart, double feetApart) const {
        return milesApart < miles && feetApart < feet;
    }
};
constexpr Zone kResolutionZone{1, 300};
constexpr Zone kAdvisoryZone{2, 1200};
constexpr Zone kProximateZone{6, 2000};

// Codes of the sound program. The last two are followed by one for each degree of urgency.
constexpr int kSayTraffic = 10;
constexpr int kSayClearOfConflict = 11;
constexpr int kSayDescend = 20;
constexpr int kSayClimb = 30;
constexpr std::array kUrgencySteps{10, 800, 1500};  // ft/min

GeoPoint positionAfter(const Motion& motion, double seconds) {
    return ProjectPoint(motion.position, motion.headingDeg, motion.speedKt / 3600 * seconds);
}

double altitudeAfter(const Motion& motion, double seconds) {
    return motion.altitudeFt + motion.verticalRate / 60 * seconds;
}

Resolution resolve(const Motion& own, const Motion& target, double seconds) {
    constexpr double kClearance = 350;  // ft
    const double targetAbove = altitudeAfter(target, seconds) - altitudeAfter(own, seconds);
    const bool climb = targetAbove > 100 ? target.verticalRate < 0 : target.verticalRate <= 0;

    for (int rate = 0; rate <= 6000; rate += 100) {
        const int change = climb ? rate : -rate;
        if (std::abs(change / 60.0 * seconds - targetAbove) > kClearance) return {climb, change};
    }
    return {climb, std::nullopt};
}

}  // namespace

int relativeAltitude(double altitudeFt, double ownAltitudeFt) {
    return nearest((altitudeFt - ownAltitudeFt) / 100);
}

Assessment assess(const Motion& own, const Motion& target) {
    if (std::abs(relativeAltitude(target.altitudeFt, own.altitudeFt)) > kHighestAssessed) return {};

    Threat threat = Threat::Other;
    double closest = std::numeric_limits<double>::infinity();
    for (int seconds = 1; seconds <= kSecondsAhead; ++seconds) {
        const double miles =
            GreatCircle(positionAfter(own, seconds), positionAfter(target, seconds));
        const double feet = std::abs(altitudeAfter(own, seconds) - altitudeAfter(target, seconds));
        if (seconds < kSecondsToResolve && kResolutionZone.holds(miles, feet)) {
            return {Threat::ResolutionAdvisory, resolve(own, target, seconds)};
        }
        if (kAdvisoryZone.holds(miles, feet)) threat = Threat::TrafficAdvisory;
        if (threat == Threat::Other && kProximateZone.holds(miles, feet)) {
            threat = Threat::Proximate;
        }
        if (miles >= closest) break;
        closest = miles;
    }
    return {threat, {}};
}

void TrafficAdvisories::raise(Cockpit& cockpit, const Assessment& assessment, double now) {
    using namespace traffic_advisory;
    AlertState& alerts = cockpit.alerts;
    const bool resolution = assessment.threat == Threat::ResolutionAdvisory;
    if (resolution) {
        const auto [climb, verticalSpeed] = assessment.resolution;
        alerts.vsiState = withBits(alerts.vsiState, kLowerZone, climb);
        alerts.vsiState = withBits(alerts.vsiState, kUpperZone, !climb);
        alerts.tcasRaVerticalSpeed = verticalSpeed.value_or(alerts.tcasRaVerticalSpeed);
    }
    // So the red zone of a new advisory waits until the threat has been seen twice.
    expire(cockpit, now);

    if (resolution || assessment.threat == Threat::TrafficAdvisory) {
        alerts.vsiState |= resolution ? kResolution : kTraffic;
        tcasAdvisoryTime_.set(now);
    }
}

void TrafficAdvisories::expire(Cockpit& cockpit, double now) const {
    if (tcasAdvisoryTime_.olderThan(5, now) || cockpit.flight.radioAlt < 1000) {
        cockpit.alerts.vsiState = 0;
    }
}

std::vector<int> TrafficAdvisories::takeAuralCodes(const Cockpit& cockpit) {
    const AlertState& alerts = cockpit.alerts;
    std::vector<int> codes;
    if (alerts.tcasAuralOff || cockpit.flight.onGround()) return codes;

    if (std::exchange(tcasAuralLastState_, alerts.vsiState) != alerts.vsiState) {
        if (alerts.vsiState == 0) {
            codes.push_back(kSayClearOfConflict);
            tcasAuralLastVs_ = 0;
        }
        if (hasAny(alerts.vsiState, traffic_advisory::kTraffic)) codes.push_back(kSayTraffic);
    }
    if (!hasAny(alerts.vsiState, traffic_advisory::kResolution)) return codes;

    const int asked = alerts.tcasRaVerticalSpeed;
    const int told = std::exchange(tcasAuralLastVs_, asked);
    int code = asked > 0 ? kSayClimb : kSayDescend;
    for (const int step : kUrgencySteps) {
        ++code;
        if (std::abs(told) <= step && std::abs(asked) > step) codes.push_back(code);
    }
    return codes;
}

}  // namespace zar
