#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace simtap {

static_assert(std::endian::native == std::endian::little, "the interface is little-endian");

/// The value at an address of any alignment.
template <class Value>
Value load(const void* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class Value>
void store(void* to, const Value& value) {
    std::memcpy(to, &value, sizeof value);
}

/// A caller's double as bits. It may carry text, which a floating-point load could alter.
inline std::uint64_t bitsOf(const double* value) { return load<std::uint64_t>(value); }

/// `value` cut toward zero and wrapped to the width of `Word`; 0 when 64 bits cannot hold it.
template <class Word>
Word truncated(double value) {
    if (!(std::fabs(value) < 0x1p63)) return 0;
    return static_cast<Word>(static_cast<std::int64_t>(value));
}

inline std::uint8_t trunc8(double value) { return truncated<std::uint8_t>(value); }
inline std::uint16_t trunc16(double value) { return truncated<std::uint16_t>(value); }
inline std::uint32_t trunc32(double value) { return truncated<std::uint32_t>(value); }

/// Stores `values` back to back, without padding.
template <class... Values>
void pack(std::byte* to, const Values&... values) {
    ((store(to, values), to += sizeof values), ...);
}

}  // namespace simtap
