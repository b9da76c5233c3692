#pragma once

#include <array>
#include <cstddef>

namespace zar {

/// Things that the crew counts from 1: engines, wheels, hydraulic systems.
/// A number out of range gives the nearest item.
template <typename T, int Count>
struct Numbered {
    std::array<T, Count> items{};

    constexpr T& operator[](int number) { return items[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return items[indexOf(number)]; }

private:
    static constexpr std::size_t indexOf(int number) {
        return static_cast<std::size_t>(number < 1 ? 0 : number > Count ? Count - 1 : number - 1);
    }
};

inline constexpr int kMaxEngines = 4;

template <typename T>
using PerEngine = Numbered<T, kMaxEngines>;

}  // namespace zar
