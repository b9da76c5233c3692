#pragma once

#include "zar/draw/scene.h"
#include "zar/state/numbered.h"

namespace zar {

/// The entries of `egtLimits`.
namespace egt_limit {
inline constexpr int kStart = 1;
inline constexpr int kCaution = 2;
inline constexpr int kBelowIdle = 3;
inline constexpr int kMaximum = 4;
}  // namespace egt_limit

struct EgtDialMemory {
    /// The engine passed the start limit while it was starting, and has not cooled since.
    PerEngine<bool> egtStartLatch;
};

/// Exhaust gas temperature. Also keeps `egtLimits` in step with the aircraft type.
void crtEGTDial(Scene& scene, EgtDialMemory& memory, int engine, Point centre);

}  // namespace zar
