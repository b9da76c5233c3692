#pragma once

#include <gmock/gmock.h>

#include "tests/support/stage.h"
#include "zar/eicas/dial_display.h"
#include "zar/eicas/tape_display.h"

namespace zar {

/// A 737 twin with round dials, at idle on the ground, whose engine page the test chooses.
struct EicasTest : testing::Test, Stage {
    EicasTest() {
        settings.engineGaugesRound = settings.engineTab = true;
        aircraft.acType = "737-800";
        aircraft.is737 = true;
        cockpit.flight.apFlagBit = true;
        engines.engineConfig = 2;
        engines.centreTankCapacity = 4300;
        engines.fuelQtyLeft = engines.fuelQtyRight = 5230;
        for (int n = 1; n <= kMaxEngines; ++n) {
            engines.setShown(n, {.n1 = 22, .n2 = 60, .egt = 420, .oilPress = 9000});
        }
    }

    Frame dials(EicasUnit unit = EicasUnit::Upper) {
        return draw([&] { crtEngine(scene, memory, {}, unit); });
    }
    Frame tapes() {
        return draw([&] { crtEngineV(scene, memory, {}); });
    }
    /// Placed so that the frame's places are the block's own.
    Frame block() {
        cockpit.alerts.activeMessages.clear();
        return draw([&] { crtContrA(scene, memory.upperBlock, {0, -20}); });
    }

    EicasMemory memory;
    Settings& settings = cockpit.settings;
    AircraftType& aircraft = cockpit.aircraft;
    SimEngineData& engines = cockpit.engines;
    SimSystemsData& systems = cockpit.systems;
    int& page = cockpit.display.lowerEicasPage;
};

}  // namespace zar
