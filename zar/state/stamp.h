#pragma once

#include <limits>

namespace zar {

/// The moment at which something last happened, or never. Times are the `Clock`'s seconds.
class Stamp {
public:
    constexpr void set(double now) { at_ = now; }
    constexpr void clear() { at_ = kNever; }

    constexpr bool isSet() const { return at_ != kNever; }
    /// Seconds since the moment. Infinite while not set: what never happened is long ago.
    constexpr double age(double now) const { return now - at_; }
    /// Less than `seconds` ago.
    constexpr bool within(double seconds, double now) const { return age(now) < seconds; }
    /// Set, and more than `seconds` ago.
    constexpr bool expired(double seconds, double now) const {
        return isSet() && age(now) > seconds;
    }
    /// Paces a periodic duty: true at the first call, then whenever `seconds` have passed again.
    constexpr bool due(double seconds, double now) {
        if (within(seconds, now)) return false;
        set(now);
        return true;
    }

    /// Earlier moments come first, and "never" before them all.
    constexpr bool operator<(const Stamp& other) const { return at_ < other.at_; }
    constexpr bool operator==(const Stamp&) const = default;

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    double at_ = kNever;
};

}  // namespace zar
