#pragma once

#include <cstdint>
#include <string_view>

namespace zar {

/// FNV-1a over `text` with its letters in lower case.
constexpr std::uint64_t caseBlindHash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char c : text) {
        const int folded = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
        hash = (hash ^ static_cast<std::uint8_t>(folded)) * 0x100000001B3;
    }
    return hash;
}

}  // namespace zar
