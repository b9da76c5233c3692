#pragma once

#include <cstdint>

#include "zar/draw/scene.h"

namespace zar {

/// Shows stutter at a glance: a ring that orbits at a steady speed in real time, and the length of
/// the last frame, written at a height of as many units.
class FrameTimeIndicator {
public:
    void draw(Scene& scene);

private:
    // The two latest readings of the millisecond clock, 0 before there is one.
    std::int64_t previous_ = 0;
    std::int64_t latest_ = 0;
    double angle_ = 0;
};

}  // namespace zar
