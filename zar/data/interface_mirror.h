#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

#include "zar/link/readings.h"

namespace zar {

/// The simulator's interface area has offsets from 0 to below this.
inline constexpr int kInterfaceSize = 0x10000;

/// The `size` of a field that is one bit of a byte.
constexpr int bitField(int bit) { return 100 + bit; }

/// Whether a field of this `size` (1, 2, 4 or 8 bytes, or a `bitField`) can stand at `offset`.
bool isInterfaceField(int offset, int size);

/// Our copy of the interface area. Only the pages that somebody has read are kept up to date, one
/// in each frame.
class InterfaceMirror {
public:
    /// The field as last fetched: 0 until then, and for a field that cannot exist. One byte is
    /// unsigned, two and four are signed, eight are a real.
    double BytesToValue(int offset, int size);

    /// Whether the byte at `offset` has ever come from the simulator.
    bool fetched(int offset) const;
    void storeByte(int offset, std::uint8_t value);

    /// The offset of the page whose turn it is; 0 while nobody has read any.
    int nextPage();
    void store(const reading::Page& page);

private:
    static constexpr std::size_t kPageSize = 256;
    static constexpr std::size_t kPages = kInterfaceSize / kPageSize;

    static std::size_t pageOf(int offset) { return static_cast<std::size_t>(offset) / kPageSize; }

    std::string bytes_ = std::string(kInterfaceSize, '\0');
    std::bitset<kPages> enrolled_;
    std::bitset<kPages> fetched_;
    std::size_t lastAsked_ = 0;
};

}  // namespace zar
