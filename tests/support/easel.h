#pragma once

#include <functional>
#include <memory>

#include "tests/support/frame_probe.h"
#include "tests/support/memory_file_system.h"
#include "zar/state/cockpit.h"

namespace zar {

class OffscreenContext;

/// A painter at full brightness in a window of 1000 by 1000 pixels, whose centre is the origin. A
/// drawing unit is a pixel, so the places in a frame are the ones that a drawer gives.
class Easel : public TestDisk {
public:
    Easel();
    ~Easel();

    /// One frame, without pixels and so without OpenGL.
    Frame draw(const std::function<void()>& drawing);

    /// The width in pixels that `Mygllinewidth(units)` gives a line under today's settings.
    double pixelsOfWidth(double units);

    /// One frame with its pixels. `zoom` enlarges it, places included, for a closer look.
    Frame render(const std::function<void()>& drawing, double zoom = 1);

    Cockpit cockpit;
    Painter paint{cockpit, log};

private:
    Frame run(Look look, const std::function<void()>& drawing, double zoom);

    FrameProbe probe_;
    std::unique_ptr<OffscreenContext> context_;
};

}  // namespace zar
