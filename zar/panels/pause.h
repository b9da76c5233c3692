#pragma once

#include "zar/link/sim_link.h"

namespace zar {

/// Pauses the simulator, or lets it go on if it is `paused`.
inline void togglePause(SimLink& link, bool paused) {
    constexpr int kPauseControl = 0x0262;
    constexpr int kPauseIndicator = 0x0264;
    for (const int offset : {kPauseControl, kPauseIndicator}) {
        link.WriteSimInt(offset, paused ? 0 : 1);
    }
}

}  // namespace zar
