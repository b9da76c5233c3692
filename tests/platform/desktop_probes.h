#pragma once

#include <GL/gl.h>

#include <array>
#include <vector>

#include "zar/platform/platform.h"

namespace zar {

using Rgb = std::array<int, 3>;

inline constexpr Rgb kMagenta = {255, 0, 255};

/// Clears the frame to magenta and reads back the top right pixel of an area of this size.
inline Rgb clearAndReadCorner(PixelSize size) {
    glClearColor(1, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::array<GLubyte, 4> pixel{};
    glReadPixels(size.width - 1, size.height - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

inline std::vector<Event> takeEvents(Platform& platform) {
    std::vector<Event> events;
    while (const auto event = platform.pollEvent()) events.push_back(*event);
    return events;
}

}  // namespace zar
