#pragma once

#include <gmock/gmock.h>

#include "tests/platform/desktop_probes.h"
#include "zar/platform/native_platform.h"
#include "zar/platform/system_clock.h"

namespace zar {

/// A real main window on a real display. These tests never ask for a shutdown.
class Desktop : public testing::Test {
protected:
    static constexpr WindowPixels kBounds = {50, 60, 400, 300};

    void SetUp() override {
        ASSERT_TRUE(platform);
        window = platform->createWindow(WindowRole::Main);
        ASSERT_TRUE(window);
        window->setBounds(toTwips(kBounds));
        window->setVisible(true);
        window->bringToFront();
    }

    /// Gathers events in `seen` until `wanted` comes; false when it does not.
    bool await(const Event& wanted) {
        constexpr double kPatienceSeconds = 20;
        for (const double start = clock.now(); clock.secondsSince(start) < kPatienceSeconds;) {
            platform->waitForEvent(100);
            while (const auto event = platform->pollEvent()) {
                seen.push_back(*event);
                if (event == wanted) return true;
            }
        }
        return false;
    }

    SystemClock clock;
    std::unique_ptr<Platform> platform = makeNativePlatform(0, nullptr);
    std::unique_ptr<Window> window;
    std::vector<Event> seen;
};

}  // namespace zar
