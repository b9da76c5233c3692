#pragma once

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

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

    /// A file spoilt here and there: bytes changed, extreme numbers written over it or after an
    /// equals sign, and now and then cut in half.
    std::string mutated(std::string bytes) {
        static constexpr std::string_view kExtremes[] = {"1e308", "-1e308", "99999999999",
                                                         "-1",    "0",      "2147483647",
                                                         "\r\n",  "=",      "\xFF\xFF\xFF\x7F"};
        for (int change = 1 + below(40); change > 0 && !bytes.empty(); --change) {
            // The trailers and headers of the long binary files hold what matters.
            const int size = static_cast<int>(bytes.size());
            const int nearEnd = below(std::min(size, 100));
            const auto at =
                static_cast<std::size_t>(oneOf({below(size), nearEnd, size - 1 - nearEnd}));
            const std::string_view extreme = kExtremes[below(std::size(kExtremes))];
            switch (below(3)) {
                case 0: bytes[at] = static_cast<char>(bits()); break;
                case 1: bytes.replace(at, extreme.size(), extreme); break;
                default: bytes.insert(std::min(bytes.find('=', at), bytes.size() - 1) + 1, extreme);
            }
        }
        if (below(8) == 0) bytes.resize(bytes.size() / 2);
        return bytes;
    }

private:
    int strength_ = std::getenv("ZAR_ATTACK") ? std::atoi(std::getenv("ZAR_ATTACK")) : 1;
    std::mt19937_64 engine_{static_cast<std::uint64_t>(strength_)};
};

}  // namespace zar
