#pragma once

#include <cstdint>
#include <optional>

#include "zar/draw/scene.h"

namespace zar {

/// Shows stutter at a glance: a ring that orbits at a steady speed in real time, and the length of
/// the last frame, written at a height of as many units.
class FrameTimeIndicator {
public:
    void draw(Scene& scene);

private:
    std::optional<std::int64_t> lastFrame_;  ///< ms
    double angle_ = 0;
};

}  // namespace zar
