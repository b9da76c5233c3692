#include "zar/primary/speed_trend.h"

#include <cmath>

#include "zar/base/smoothing.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kSampleSeconds = 0.8;
constexpr double kLargestTrend = 50;

bool accelerationUnreliable(const Cockpit& cockpit) {
    return cockpit.link.xpValue1 != 0 || cockpit.link.standAloneMode ||
           cockpit.display.controlsShown;
}

}  // namespace

std::optional<double> SpeedTrend::update(Cockpit& cockpit, double now) {
    SimFlightData& flight = cockpit.flight;
    sample(flight.ias, now);
    if (accelerationUnreliable(cockpit)) flight.speedTrend = kNoSpeedTrend;

    if (flight.speedTrend != kNoSpeedTrend) {
        trendGate_ = 10 * flight.speedTrend;
    } else if (const double gap = trendSample_ - trendGate_; std::abs(gap) > 1) {
        trendGate_ += sign(gap) / 3.0;
    } else {
        trendGate_ = trendSample_;
    }
    trendFiltered_ = eased(trendFiltered_, trendSample_, 50);
    if (std::abs(trendGate_) > 1) return trendFiltered_;
    return std::nullopt;
}

void SpeedTrend::sample(double ias, double now) {
    const double seconds = std::abs(now - trendSampleTime_);
    if (seconds <= kSampleSeconds) return;
    trendSample_ = limited((ias - trendSampleIas_) * 10 / seconds, kLargestTrend);
    trendSampleIas_ = ias;
    trendSampleTime_ = now;
}

}  // namespace zar
