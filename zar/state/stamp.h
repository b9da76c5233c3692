#pragma once

#include <limits>

#include "zar/base/rounding.h"

namespace zar {

/// The moment at which something last happened, or never. Times are the `Clock`'s seconds.
///
/// Ages are compared in whole milliseconds, so that a moment exactly `seconds` back is exactly
/// at its bound, whatever the binary fractions of the two readings leave over. Pick the form by
/// the words: "less than" and "at least" are `within` and its negation, `due` paces "at least";
/// "more than" is `olderThan`, `expired` and `dueMoreThan`.
class Stamp {
public:
    constexpr void set(double now) { at_ = now; }
    constexpr void clear() { at_ = kNever; }

    constexpr bool isSet() const { return at_ != kNever; }
    /// Seconds since the moment. Infinite while not set: what never happened is long ago.
    constexpr double age(double now) const { return now - at_; }
    /// Less than `seconds` ago.
    constexpr bool within(double seconds, double now) const {
        return isSet() && milliseconds(age(now)) < milliseconds(seconds);
    }
    /// More than `seconds` ago, or never.
    constexpr bool olderThan(double seconds, double now) const {
        return !isSet() || milliseconds(age(now)) > milliseconds(seconds);
    }
    /// Set, and more than `seconds` ago.
    constexpr bool expired(double seconds, double now) const {
        return isSet() && olderThan(seconds, now);
    }
    /// Paces a periodic duty: true at the first call, then whenever `seconds` have passed again.
    constexpr bool due(double seconds, double now) {
        if (within(seconds, now)) return false;
        set(now);
        return true;
    }
    /// As `due`, for a duty that waits until more than `seconds` have passed.
    constexpr bool dueMoreThan(double seconds, double now) {
        if (!olderThan(seconds, now)) return false;
        set(now);
        return true;
    }

    /// Earlier moments come first, and "never" before them all.
    constexpr bool operator<(const Stamp& other) const { return at_ < other.at_; }
    constexpr bool operator==(const Stamp&) const = default;

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    /// To the nearest millisecond, a half away from zero.
    static constexpr int milliseconds(double seconds) {
        const double ms = seconds * 1000;
        return truncateToInt(ms < 0 ? ms - 0.5 : ms + 0.5);
    }

    double at_ = kNever;
};

}  // namespace zar
