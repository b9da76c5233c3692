#include "zar/base/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "zar/base/rounding.h"

namespace zar {

std::string dateTimeText(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day,
                       time.hour, time.minute, time.second);
}

DateTime dateTimeAt(std::int64_t seconds) {
    namespace chrono = std::chrono;
    const chrono::sys_seconds moment{chrono::seconds{seconds}};
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

std::int64_t Clock::milliseconds() const { return std::llround(now() * 1000); }

double Clock::blinkPhase() const { return fraction(now()); }

DateTime SteppedClock::localTime() const {
    constexpr std::int64_t kFirstMidnight = 1'709'596'800;
    return dateTimeAt(kFirstMidnight + floorToInt(now_));
}

}  // namespace zar
