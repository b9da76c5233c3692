#pragma once

namespace zar {

/// What the captain's and the first officer's display each keep for themselves, since one window
/// can draw both.
template <typename T>
struct PerSide {
    T captain{};
    T firstOfficer{};

    T& of(bool captainSide) { return captainSide ? captain : firstOfficer; }
    const T& of(bool captainSide) const { return captainSide ? captain : firstOfficer; }
};

}  // namespace zar
