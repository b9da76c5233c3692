#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>

#include "simtap/bytes.h"
#include "simtap/library.h"
#include "simtap/simtap.h"

/// The vocabulary of the exports: `u16(0x0898)` is that word as the last poll fetched it.
namespace simtap {

inline bool connected() { return library().linkConnected; }
inline bool inGroup(std::uint16_t groups) { return (library().pollMask & groups) != 0; }
inline void raise(Flag flag) { library().flag(flag) = true; }

/// Raises `flag` if the link is up, and says whether it is.
inline bool raiseIfConnected(Flag flag) {
    if (connected()) raise(flag);
    return connected();
}

// Reading the caches

template <std::size_t Width>
std::span<std::byte> cached(Place<Width> place) {
    return std::span(library().caches).subspan(place.position, Width);
}

inline std::uint8_t u8(Place<1> at) { return load<std::uint8_t>(cached(at).data()); }
inline std::uint16_t u16(Place<2> at) { return load<std::uint16_t>(cached(at).data()); }
inline std::int16_t s16(Place<2> at) { return load<std::int16_t>(cached(at).data()); }
inline std::uint32_t u32(Place<4> at) { return load<std::uint32_t>(cached(at).data()); }
inline std::int32_t s32(Place<4> at) { return load<std::int32_t>(cached(at).data()); }
inline double flt(Place<4> at) { return load<float>(cached(at).data()); }
/// For arithmetic; `giveDoubles` passes a double on unchanged.
inline double dbl(Place<8> at) { return load<double>(cached(at).data()); }

// Filling the caller's variables from consecutive values

template <class Stored, class... Outputs>
void giveEach(const std::byte* from, Outputs*... outputs) {
    ((*outputs = load<Stored>(from), from += sizeof(Stored)), ...);
}

template <class... Outputs>
void giveBytes(Place<sizeof...(Outputs)> first, Outputs*... outputs) {
    giveEach<std::uint8_t>(cached(first).data(), outputs...);
}

/// Unsigned 16-bit words.
template <class... Outputs>
void giveWords(Place<2 * sizeof...(Outputs)> first, Outputs*... outputs) {
    giveEach<std::uint16_t>(cached(first).data(), outputs...);
}

/// Signed 32-bit values.
template <class... Outputs>
void giveLongs(Place<4 * sizeof...(Outputs)> first, Outputs*... outputs) {
    giveEach<std::int32_t>(cached(first).data(), outputs...);
}

/// Bit for bit: some doubles carry text.
template <class... Outputs>
void giveDoubles(Place<8 * sizeof...(Outputs)> first, Outputs*... outputs) {
    const std::byte* from = cached(first).data();
    ((std::memcpy(outputs, from, sizeof(double)), from += sizeof(double)), ...);
}

template <std::size_t Size>
void giveBuffer(Place<Size> from, void* buffer) {
    std::memcpy(buffer, cached(from).data(), Size);
}

/// The conditions as bits, the first one lowest.
inline int bitsFrom(std::initializer_list<bool> conditions) {
    int bits = 0;
    int position = 0;
    for (const bool condition : conditions) bits |= int{condition} << position++;
    return bits;
}

// Writing

/// Stores `values` back to back in a cache.
template <class... Values>
void stage(Place<(sizeof(Values) + ...)> place, Values... values) {
    pack(cached(place).data(), values...);
}

/// Queues one write record of `values`, back to back. False when it was refused.
template <class... Values>
bool queueValues(std::uint32_t offset, Values... values) {
    std::array<std::byte, (sizeof(Values) + ...)> bytes;
    pack(bytes.data(), values...);
    return library().ipcLink.queueWrite(offset, bytes);
}

inline std::int32_t statusOf(bool succeeded) { return succeeded ? SIMTAP_DONE : SIMTAP_FAILED; }

}  // namespace simtap
