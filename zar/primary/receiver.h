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

/// How many NUL characters a display takes from the front of a DME text. A text of fewer than
/// four characters comes with one NUL for each missing character, and what is left of them before
/// the number leaves no number to show.
enum class LeadingNuls { One = 1, UpToTwo = 2 };

/// The distance that is packed into a DME word, its first character in the lowest byte, with
/// up to `removed` leading NULs taken off; "---" when that leaves no distance.
std::string dmeText(std::uint32_t word, LeadingNuls removed);

/// The receiver that feeds this side's display: its own, unless the source selector says otherwise.
NavReceiver selectedReceiver(Scene& scene);

}  // namespace zar
