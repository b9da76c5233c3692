#include "zar/shell/frame_pacer.h"

#include <algorithm>

#include "zar/base/rounding.h"

namespace zar {

int FramePacer::waitLeft(std::int64_t now) const {
    return static_cast<int>(std::max<std::int64_t>(due_ - now, 0));
}

void FramePacer::RunTimer_Timer(std::int64_t start, std::int64_t end, int useTimerFPS) {
    constexpr int kDefaultRate = 20;
    constexpr double kLongestLag = 50;  // more is a stall, not something to catch up with
    constexpr double kLagAfterStall = 30;

    const double interval = nearest(1000.0 / (useTimerFPS > 0 ? useTimerFPS : kDefaultRate));
    const double period = lastStart_ ? static_cast<double>(start - *lastStart_) : interval;
    const double lag = std::abs(period - interval);
    const double correction = 1.5 * (lag > kLongestLag ? kLagAfterStall : lag);

    lastStart_ = start;
    due_ = end + std::max(1, nearest(correction < interval ? interval - correction : interval));
}

}  // namespace zar
