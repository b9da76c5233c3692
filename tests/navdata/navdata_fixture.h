#pragma once

#include <gmock/gmock.h>

#include "standin/nav_files.h"
#include "tests/support/memory_file_system.h"
#include "zar/config/config_context.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {

/// An aircraft at 47 N 8 E, heading north, with the map at 40 NM.
struct NavDataTest : testing::Test, TestDisk {
    NavDataTest() {
        cockpit.flight.latitude = 47;
        cockpit.flight.longitude = 8;
        cockpit.display.efis = {.ndModeName = "MA", .ndRange = 40};
    }

    Cockpit cockpit;
    NavigationData navData;
    ConfigContext context{cockpit, files, log};
};

}  // namespace zar
