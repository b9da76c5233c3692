#include "zar/platform/system_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace zar {
namespace {

using Seconds = std::chrono::duration<double>;

template <typename Source>
double reading() {
    return Seconds(Source::now().time_since_epoch()).count();
}

DateTime localTimeAt(double secondsSince1970) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    const std::tm* local = std::localtime(&time);
    if (!local) return {};
    return {1900 + local->tm_year, 1 + local->tm_mon, local->tm_mday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

double secondsSinceMidnight() {
    const double time = reading<std::chrono::system_clock>();
    const DateTime local = localTimeAt(time);
    return 3600 * local.hour + 60 * local.minute + local.second + (time - std::floor(time));
}

}  // namespace

SystemClock::SystemClock()
    : midnight_(reading<std::chrono::steady_clock>() - secondsSinceMidnight()) {}

double SystemClock::now() const { return reading<std::chrono::steady_clock>() - midnight_; }

DateTime SystemClock::localTime() const {
    return localTimeAt(reading<std::chrono::system_clock>());
}

DateTime SystemClock::utcTime() const {
    return dateTimeAt(static_cast<std::int64_t>(reading<std::chrono::system_clock>()));
}

void SystemClock::sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(Seconds(seconds));
}

}  // namespace zar
