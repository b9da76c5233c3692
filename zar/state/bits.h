#pragma once

namespace zar {

/// Whether `word` has any bit of `mask` set.
constexpr bool hasAny(int word, int mask) { return (word & mask) != 0; }

/// `word` with the bits of `mask` set or cleared.
constexpr int withBits(int word, int mask, bool set) { return set ? word | mask : word & ~mask; }

/// Bits 0 to 7 of `word`, read as -128 to 127.
constexpr int signedLowByte(int word) { return ((word & 0xFF) ^ 0x80) - 0x80; }

/// Bits 8 to 15 of `word`, read as -128 to 127.
constexpr int signedHighByte(int word) { return signedLowByte(word >> 8); }

}  // namespace zar
