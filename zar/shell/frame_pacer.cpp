#include "zar/shell/frame_pacer.h"

#include <algorithm>

#include "zar/base/rounding.h"

namespace zar {

int FramePacer::waitLeft(std::int64_t now) const {
    return static_cast<int>(std::max<std::int64_t>(due_ - now, 0));
}

void FramePacer::RunTimer_Timer(std::int64_t end, int& useTimerFPS) {
    constexpr int kDefaultRate = 20;
    constexpr double kLongestLag = 50;  // more is a stall, not something to catch up with
    constexpr double kLagAfterStall = 30;

    if (useTimerFPS == 0) useTimerFPS = kDefaultRate;
    // A negative rate makes a negative interval, which the shortest wait below then takes.
    const double interval = nearest(1000.0 / useTimerFPS);
    const double period = lastEnd_ ? static_cast<double>(end - *lastEnd_) : interval;
    const double lag = std::abs(period - interval);
    const double correction = 1.5 * (lag > kLongestLag ? kLagAfterStall : lag);

    lastEnd_ = end;
    due_ = end + std::max(1, nearest(correction < interval ? interval - correction : interval));
}

}  // namespace zar
