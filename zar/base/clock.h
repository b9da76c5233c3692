#pragma once

#include <cstdint>
#include <string>

namespace zar {

constexpr double kSecondsPerDay = 86400;

/// A reading of the calendar and the wall clock.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// "2024-03-05 14:07:09"
std::string dateTimeText(const DateTime& time);

/// The calendar reading `seconds` after the start of 1970.
DateTime dateTimeAt(std::int64_t seconds);

/// The program's only source of time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the local midnight before the program started. It counts on past 86400 and
    /// never runs backwards, so a time-out is a plain subtraction, at midnight too.
    virtual double now() const = 0;

    /// The local date and time, for what people read.
    virtual DateTime localTime() const = 0;
    virtual DateTime utcTime() const = 0;

    /// Blocks the program. Only for start-up and exit, when no frames run.
    virtual void sleep(double seconds) = 0;

    /// `now` in whole milliseconds.
    std::int64_t milliseconds() const;

    double secondsSince(double stamp) const { return now() - stamp; }

    /// How far the current second has run, 0 to below 1: the phase of everything that blinks.
    double blinkPhase() const;

    bool inFirstHalfSecond() const { return blinkPhase() < 0.5; }
};

/// A clock that moves only when told to, for tests, scenes and benchmarks.
class SteppedClock final : public Clock {
public:
    /// Starts `seconds` into 5 March 2024; at noon unless said.
    explicit SteppedClock(double seconds = kSecondsPerDay / 2) : now_(seconds) {}

    double now() const override { return now_; }
    DateTime localTime() const override;
    DateTime utcTime() const override { return localTime(); }
    void sleep(double seconds) override { advance(seconds); }

    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_;
};

}  // namespace zar
