#pragma once

#include <cstdlib>
#include <random>

namespace zar {

/// Seeded chance for an attack. ZAR_ATTACK=N in the environment makes each one N times as long,
/// and different.
class Attack {
public:
    int rounds(int brief) const { return brief * strength_; }
    int below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    std::uint64_t bits() { return engine_(); }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

private:
    int strength_ = std::getenv("ZAR_ATTACK") ? std::atoi(std::getenv("ZAR_ATTACK")) : 1;
    std::mt19937_64 engine_{static_cast<std::uint64_t>(strength_)};
};

}  // namespace zar
