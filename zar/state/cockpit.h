#pragma once

#include "zar/base/angles.h"
#include "zar/state/aircraft_type.h"
#include "zar/state/alert_state.h"
#include "zar/state/cdu_type_record.h"
#include "zar/state/display_state.h"
#include "zar/state/drawer_handover.h"
#include "zar/state/input_state.h"
#include "zar/state/layout_state.h"
#include "zar/state/map_state.h"
#include "zar/state/program_state.h"
#include "zar/state/requests.h"
#include "zar/state/settings.h"
#include "zar/state/sim_autopilot_data.h"
#include "zar/state/sim_engine_data.h"
#include "zar/state/sim_flight_data.h"
#include "zar/state/sim_link_state.h"
#include "zar/state/sim_nav_data.h"
#include "zar/state/sim_systems_data.h"

namespace zar {

/// Everything that the parts of the program share. A new one is the program as it starts.
struct Cockpit {
    // From the files
    Settings settings;
    AircraftType aircraft;
    CduTypeRecord cdu;
    LayoutState layout;

    // From the simulator
    SimFlightData flight;
    SimEngineData engines;
    SimNavData nav;
    SimAutopilotData autopilot;
    SimSystemsData systems;
    SimLinkState link;

    // Of this window
    DisplayState display;
    MapState map;
    AlertState alerts;
    InputState input;
    DrawerHandover handover;
    ProgramState program;
    Requests requests;
};

/// Whether the primary flight display of the side being drawn has power.
inline bool primaryPowered(const Cockpit& cockpit) {
    return cockpit.systems.powered(cockpit.display.captainSide ? power_off::kCaptainPrimary
                                                               : power_off::kFirstOfficerPrimary);
}

/// Whether the navigation display of the side being drawn has power.
inline bool ndPowered(const Cockpit& cockpit) {
    return cockpit.systems.powered(cockpit.display.captainSide ? power_off::kCaptainNd
                                                               : power_off::kFirstOfficerNd);
}

inline bool upperEicasPowered(const Cockpit& cockpit) {
    return cockpit.systems.powered(power_off::kUpperEicas);
}

inline bool lowerEicasPowered(const Cockpit& cockpit) {
    return cockpit.systems.powered(power_off::kLowerEicas);
}

inline bool standbyPowered(const Cockpit& cockpit) {
    return cockpit.systems.powered(power_off::kStandby);
}

}  // namespace zar
