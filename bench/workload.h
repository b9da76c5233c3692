#pragma once

#include "tests/support/test_cockpit.h"

namespace zar {

/// The program in moving flight, with a route, 60 navaids and the stand-in's traffic in view, and
/// without terrain.
class Workload : public TestCockpit {
public:
    /// The navaids beyond the first 60 lie far out of range.
    explicit Workload(int navaids = 60);

    /// Adds a tile of 1200 x 1200 samples, 30 seconds of arc apart, round the aircraft.
    void addTerrain();

    /// Starts, passes the fade-in and lets the displays settle in `layout`.
    void show(int layout, int range = 40);
};

}  // namespace zar
