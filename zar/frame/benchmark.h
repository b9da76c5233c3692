#pragma once

#include "zar/frame/desktop.h"
#include "zar/frame/displays.h"
#include "zar/state/stamp.h"

namespace zar {

/// Measures for five seconds how fast the computer draws the primary flight display.
class Benchmark {
public:
    /// Starts it, unless it is switched off, the cockpit starts dark or a simulator is there.
    void start(Cockpit& cockpit, Window& window, double now);

    /// Until its first frame the layout is one of the benchmark's own; each frame shows layout 1,
    /// and takes it before anything of the frame is rebuilt or measured for that layout.
    static void takeLayout(Cockpit& cockpit);

    /// One frame of a made-up flight. The last one puts the layout and the window back.
    void draw(Displays& displays, const Desktop& desktop);

private:
    void finish(Cockpit& cockpit, const Desktop& desktop);

    Stamp start_;
    int frames_ = 0;
};

}  // namespace zar
