#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_link.h"
#include "zar/data/data_cycle.h"
#include "zar/data/system_variables.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {

/// The data cycle against the stand-in simulator, which is cruising.
class DataFixture : public testing::Test, public TestLink {
protected:
    static constexpr int kFramesPerSecond = 20;

    DataFixture() {
        cockpit.program.openglReady = true;
        sim.load(standin::cruise());
    }

    void frame() {
        clock.advance(1.0 / kFramesPerSecond);
        data.ShowData();
    }

    void run(double seconds) {
        for (int n = nearest(seconds * kFramesPerSecond); n > 0; --n) frame();
    }

    int word(int offset) const { return sim.area.get<std::uint16_t>(offset); }
    void setWord(int offset, int value) { sim.area.set(offset, static_cast<std::uint16_t>(value)); }

    /// Changes a word, and runs until the cycle has acted on it.
    void send(int offset, int value) {
        setWord(offset, value);
        run(0.5);
    }

    Cockpit cockpit;
    NavigationData navData;
    SystemVariables sysVars{link, log};
    DataCycle data{{cockpit, link, sysVars, navData, clock, files, log}};
};

}  // namespace zar
