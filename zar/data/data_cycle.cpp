#include "zar/data/data_cycle.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/log.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/base/version.h"
#include "zar/config/aircraft_type_loader.h"
#include "zar/data/alert_list.h"
#include "zar/data/customer_panel.h"
#include "zar/data/interface_words.h"
#include "zar/data/simulator_feed.h"
#include "zar/data/system_messages.h"
#include "zar/data/system_variables.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kSettlingCycles = 3;
constexpr int kStartDelayCycles = 25;
constexpr double kNominalCycleSeconds = 0.02;
constexpr double kLargestCycleFactor = 20;
constexpr double kPointerRestSeconds = 3;  ///< A pointer resting longer is hidden.
constexpr int kUsualEngineCount = 2;
/// The cockpit interface's engine word keeps the count in its low four bits.
constexpr int kEngineCountBits = 0xF;

/// The overview page is called up this long after the start, seconds.
constexpr double kOverviewFrom = 45;
constexpr double kOverviewUntil = 50;

/// An instructor ends every display at once by moving the aircraft here.
constexpr int kExitLatitude = -60;
constexpr int kExitLongitude = 7;

void defaultIfZero(double& value, double fallback) {
    if (value == 0) value = fallback;
}

void updateAircraftType(const Cycle& cycle) {
    AircraftType& type = cycle.cockpit.aircraft;
    const int count = cycle.link.fsCheck().engineCount & kEngineCountBits;
    cycle.cockpit.engines.engineConfig = within(count, 2, kMaxEngines) ? count : kUsualEngineCount;

    doType({cycle.cockpit, cycle.files, cycle.log});

    defaultIfZero(type.n1Stable, 28);
    defaultIfZero(type.n2Stable, 55);
    defaultIfZero(type.egtStable, 460);
    defaultIfZero(type.fuelFactor, 1);
    if (count == 4) {
        type.is747 = true;
        type.is737 = false;
    }
}

void keepHouse(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    const auto versions = cycle.link.qvVersions();
    if (versions && versions->display != kBuildNumber) {
        cycle.link.WriteSimInt(offset::kDisplayVersion, kBuildNumber);
    }

    const double running = cockpit.program.startupTime.age(cycle.now);
    if (cockpit.settings.overviewPage && within(running, kOverviewFrom, kOverviewUntil)) {
        cockpit.display.testModeOn = true;
    }

    if (nearest(cockpit.flight.latitude) == kExitLatitude &&
        nearest(cockpit.flight.longitude) == kExitLongitude) {
        cycle.log.WriteLog("ll 60 7");
        cockpit.requests.exit = true;
    }
}

/// The simulator counts sixteenths of a hectopascal.
int altimeterWord(double inHg) { return nearest(inHg / 29.92 * 1013.2 * 16); }

}  // namespace

void DataCycle::ShowData() {
    Cockpit& cockpit = context_.cockpit;
    if (!cockpit.program.openglReady) return;

    Cycle cycle = beginCycle();
    const reading::Flight poll = simulatorPoll_.poll(context_);
    if (cockpit.link.connected) {
        if (connectedCycles_ == 0) cockpit.aircraft.typeReloadPending = true;
        cycle.settling = connectedCycles_ < kSettlingCycles;
        if (cycle.settling) ++connectedCycles_;
        cockpit.link.settled = !cycle.settling;
        runConnected(cycle, poll);
    } else {
        connectedCycles_ = 0;
        cockpit.link.settled = false;
        runWithoutSimulator(cycle);
    }

    if (cockpit.engines.engineConfig == 0) cockpit.engines.engineConfig = kUsualEngineCount;
    deriveTrack(cycle);
    controls_.deriveIndications(cycle);
    deriveTcasFlags(cycle);
    updateWarningLights();
}

Cycle DataCycle::beginCycle() {
    Cockpit& cockpit = context_.cockpit;
    const double now = context_.clock.now();
    const bool first = !previousCycle_.isSet();
    const double elapsed = first ? 0 : previousCycle_.age(now);
    previousCycle_.set(now);

    if (first) context_.sysVars.load(context_.files);
    if (!cockpit.program.startDelayDone) {
        cockpit.program.startDelayDone = ++cyclesSinceStart_ > kStartDelayCycles;
    }
    if (cockpit.input.pointerMoveTime.olderThan(kPointerRestSeconds, now)) {
        cockpit.input.pointerHidden = true;
    }
    cockpit.flight.cycleTimeFactor = std::min(elapsed / kNominalCycleSeconds, kLargestCycleFactor);

    cockpit.alerts.activeMessages.clear();
    // The deviation scales tell of a large deviation as they draw it, each frame anew.
    cockpit.nav.deviationExcess = false;
    if (alertListShown_.arrived(cockpit.alerts.alertListShown)) ResetSysMessages(context_);
    return {context_, now, elapsed};
}

void DataCycle::runConnected(const Cycle& cycle, const reading::Flight& poll) {
    Cockpit& cockpit = cycle.cockpit;
    cockpit.link.demoFlightActive = false;
    if (simulatorTick_.changed(cycle.link.fsTick())) ++cyclesWithNewData_;

    readSimulatorState(cycle);
    pollPage(cycle);
    updateAircraftType(cycle);

    flight_.update(cycle, poll);
    controls_.update(cycle);
    systems_.update(cycle);
    engines_.update(cycle, poll);
    fuel_.update(cycle);
    radios_.update(cycle);

    power_.update(cycle);
    autopilot_.update(cycle);
    efisPanel_.update(cycle);
    if (cdu_.update(cycle)) simFolder_.forget();
    updateCustomerPanel(cycle);

    raiseSystemMessages(cycle);
    remoteCommands_.update(cycle);
    networkFolder_.update(cycle);
    keepHouse(cycle);

    simFolder_.getFSPath(cycle.link, cycle.log, cockpit.flight.latitude, cockpit.link.linkTimeout);
    cockpit.link.fsPath = simFolder_.fsPath();
}

/// Each poll carries one page: this takes the last poll's and orders the next.
void DataCycle::pollPage(const Cycle& cycle) {
    InterfaceMirror& mirror = cycle.sysVars.mirror();
    const auto craftPage = aircraftIdentity_.GetCraft(cycle);
    const auto page = cycle.link.fsRead256(craftPage ? *craftPage : mirror.nextPage());
    if (!page) return;

    mirror.store(*page);
    aircraftIdentity_.take(cycle, *page);
}

void DataCycle::runWithoutSimulator(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    const Settings& settings = cockpit.settings;
    if (settings.startElecOff) cockpit.link.demoFlightActive = false;

    if (cockpit.link.demoFlightActive && settings.demoFlight && settings.benchmarkOff) {
        demoFlight_.fly(cycle);
    } else {
        holdParked(cockpit);
    }
}

void DataCycle::updateWarningLights() {
    Cockpit& cockpit = context_.cockpit;
    updateMasterLights(cockpit.alerts);
    if (!cockpit.settings.keyboardLights) return;

    const bool warning = cockpit.alerts.masterWarningOn;
    const bool caution = cockpit.alerts.masterCautionOn;
    if (warningLight_.changed(warning)) cockpit.requests.capsLockLight = warning;
    if (cautionLight_.changed(caution)) cockpit.requests.scrollLockLight = caution;
}

void DataCycle::FrameCounter_Timer(int frames, double seconds) {
    Cockpit& cockpit = context_.cockpit;
    const double simulatorRate = cockpit.link.simFrameRate();
    const double frameRate = finiteOr(frames / seconds);
    double dataRate = finiteOr(std::exchange(cyclesWithNewData_, 0) / seconds);
    if (simulatorRate > 0) dataRate = std::min(dataRate, 0.95 * simulatorRate);

    cockpit.program.measuredFrameRate = frameRate;
    cockpit.program.dataRateShown = dataRate;
    if (cockpit.display.frameRateShown) {
        cockpit.input.menuMessage =
            join("FPS", formatNumber(frameRate, "0"), " DATA RATE ", formatNumber(dataRate, "0"),
                 " FS FRAMES ", formatNumber(simulatorRate, "0"));
    }
    exchangeAltimeterSetting();
}

/// A setting changed here goes to the simulator; one left alone follows the simulator's.
void DataCycle::exchangeAltimeterSetting() {
    Cockpit& cockpit = context_.cockpit;
    DisplayState& display = cockpit.display;
    defaultIfZero(display.baroSetting, cockpit.nav.baroInHg);

    if (display.baroSetting == lastBaroSetting_) {
        display.baroSetting = cockpit.nav.baroInHg;
    } else {
        cockpit.input.baroKnobValue = display.baroSetting;
        const bool shared = display.captainSide || cockpit.settings.disableCoPilotQNH;
        if (cockpit.settings.writeQNH && !display.expandedF6Active) {
            context_.link.WriteSimInt(
                shared ? offset::kAltimeterSetting : offset::kCopilotAltimeterSetting,
                altimeterWord(display.baroSetting));
        }
    }
    lastBaroSetting_ = display.baroSetting;
}

}  // namespace zar
