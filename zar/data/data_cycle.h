#pragma once

#include "zar/data/aircraft_identity.h"
#include "zar/data/autopilot_feed.h"
#include "zar/data/cdu_feed.h"
#include "zar/data/controls_feed.h"
#include "zar/data/cycle.h"
#include "zar/data/demo_flight.h"
#include "zar/data/efis_panel_feed.h"
#include "zar/data/engine_feed.h"
#include "zar/data/flight_feed.h"
#include "zar/data/fuel_feed.h"
#include "zar/data/network_folder.h"
#include "zar/data/power_feed.h"
#include "zar/data/radio_feed.h"
#include "zar/data/remote_commands.h"
#include "zar/data/simulator_feed.h"
#include "zar/data/systems_feed.h"
#include "zar/link/sim_texts.h"

namespace zar {

/// Keeps the cockpit's records up to date with the simulator. It never draws and never waits for
/// anything but the link; what it wants of the shell, it leaves in `Cockpit::requests`.
class DataCycle {
public:
    explicit DataCycle(const DataContext& context) : context_(context) {}

    /// Polls the simulator and derives everything that the displays show. Call it once before each
    /// frame. It opens the link itself, and again whenever that has failed.
    void ShowData();

    /// The data side of the statistics tick, after `frames` frames in `seconds`: the rates and
    /// their readout, and the altimeter setting's way to and from the simulator.
    void FrameCounter_Timer(int frames, double seconds);

private:
    Cycle beginCycle();
    void runConnected(const Cycle& cycle, const reading::Flight& poll);
    void pollPage(const Cycle& cycle);
    void runWithoutSimulator(const Cycle& cycle);
    void updateWarningLights();
    void exchangeAltimeterSetting();

    DataContext context_;
    Stamp previousCycle_;
    int cyclesSinceStart_ = 0;
    int connectedCycles_ = 0;  ///< Counted only while the readers settle.

    SimulatorPoll simulatorPoll_;

    FlightFeed flight_;
    ControlsFeed controls_;
    EngineFeed engines_;
    FuelFeed fuel_;
    RadioFeed radios_;
    SystemsFeed systems_;
    PowerFeed power_;
    AutopilotFeed autopilot_;
    CduFeed cdu_;
    EfisPanelFeed efisPanel_;
    RemoteCommands remoteCommands_;
    NetworkFolder networkFolder_;
    AircraftIdentity aircraftIdentity_;
    SimFolder simFolder_;
    DemoFlight demoFlight_;

    Watched<bool> alertListShown_;
    Watched<bool> warningLight_;
    Watched<bool> cautionLight_;
    Watched<int> simulatorTick_;
    int cyclesWithNewData_ = 0;
    double lastBaroSetting_ = 0;
};

}  // namespace zar
