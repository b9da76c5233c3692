#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <optional>

// Reals become integers only here. The simulator can send anything, so every function takes NaN
// and the infinities: NaN counts as 0, and a value that does not fit stops at the nearest limit.

namespace zar {

/// Drops the decimals: towards zero.
constexpr int truncateToInt(double value) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    if (value >= kLimit) return kLimit;
    if (value <= -kLimit) return -kLimit;  // not the lowest int, so that it can be negated
    return value > -kLimit ? static_cast<int>(value) : 0;
}

/// The nearest integer; a half goes to the even one.
inline int nearest(double value) { return truncateToInt(std::nearbyint(value)); }

/// The largest integer that is not above `value`.
inline int floorToInt(double value) { return truncateToInt(std::floor(value)); }

/// The nearest integer as a `T`, or nothing when it does not fit.
template <std::integral T>
requires(sizeof(T) <= 4) std::optional<T> nearestAs(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max()) {
        return static_cast<T>(rounded);
    }
    return std::nullopt;
}

/// The remainder of the two nearest integers, with the sign of `a`; 0 for a divisor of 0.
inline int mod(double a, double b) {
    const int divisor = nearest(b);
    return divisor == 0 ? 0 : nearest(a) % divisor;
}

/// The quotient of the two nearest integers, cut towards zero; 0 for a divisor of 0.
inline int intDiv(double a, double b) {
    const int divisor = nearest(b);
    return divisor == 0 ? 0 : nearest(a) / divisor;
}

/// What lies above the floor: 0 to below 1.
inline double fraction(double value) {
    return std::isfinite(value) ? value - std::floor(value) : 0;
}

/// -1, 0 or 1.
constexpr int sign(double value) { return (value > 0 ? 1 : 0) - (value < 0 ? 1 : 0); }

inline double finiteOr(double value, double fallback = 0) {
    return std::isfinite(value) ? value : fallback;
}

/// `value` held within `low` to `high`; NaN gives `low`.
constexpr double limited(double value, double low, double high) {
    if (value > high) return high;
    return value >= low ? value : low;
}

/// `value` held within plus and minus `limit`.
constexpr double limited(double value, double limit) { return limited(value, -limit, limit); }

/// Whether `value` lies from `low` to `high`, both included.
constexpr bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

/// The element at `index`, or null when there is none.
template <typename Container>
constexpr auto* elementAt(Container& items, int index) {
    return index >= 0 && index < std::ssize(items) ? std::data(items) + index : nullptr;
}

}  // namespace zar
