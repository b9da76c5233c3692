#pragma once

#include <cstdint>
#include <string>

#include "zar/state/sim_nav_data.h"

namespace zar {

struct Scene;

/// The low byte of a needle word as the attitude displays read it: -126 to 128, and 255 is 0.
constexpr int localiserNeedle(int word) {
    const int byte = word & 0xFF;
    return byte > 128 ? byte - 255 : byte;
}

/// The high byte, likewise.
constexpr int glideslopeNeedle(int word) { return localiserNeedle(word >> 8); }

/// The distance that is packed into a DME word, or "---" when it holds none.
std::string dmeText(std::uint32_t word);

/// The receiver that feeds this side's display: its own, unless the source selector says otherwise.
NavReceiver selectedReceiver(Scene& scene);

}  // namespace zar
