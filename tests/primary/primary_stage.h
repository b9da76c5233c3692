#pragma once

#include "tests/support/stage.h"
#include "zar/base/angles.h"
#include "zar/primary/primary_memory.h"

namespace zar {

/// A connected aircraft in level flight, far above the ground.
struct PrimaryStage : testing::Test, Stage {
    PrimaryStage() {
        cockpit.link.connected = true;
        flight.ias = flight.rawIas = 250;
        flight.altitude = flight.radioAlt = flight.rawRadioAlt = 10000;
    }

    /// The last of `count` frames, at 25 a second.
    Frame after(int count, const std::function<void()>& drawer) {
        Frame frame;
        for (int drawn = 0; drawn < count; ++drawn) {
            clock.advance(0.04);
            frame = draw(drawer);
        }
        return frame;
    }

    /// The heading and the tracks as the data cycle leaves them, the true track `variation` off the
    /// magnetic one.
    void fly(double heading, double trueTrack, double variation) {
        flight.magHeading = heading;
        flight.magVar = variation;
        flight.mapHeading = trueTrack;
        flight.trueHeading = FixAngle(trueTrack + variation);
    }

    /// The byte that the simulator holds once all writes are sent.
    int sentByte(int offset) {
        link.fsRequest();
        return sim.area.get<std::uint8_t>(offset);
    }

    PrimaryMemory memory;
    SimFlightData& flight = cockpit.flight;
    SimAutopilotData& autopilot = cockpit.autopilot;
    Settings& settings = cockpit.settings;
};

}  // namespace zar
