#include "zar/data/controls_feed.h"

#include <algorithm>

#include "zar/data/interface_words.h"
#include "zar/data/trim_axis.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kHighestFlapWord = 16384;
constexpr double kGearWordPerByte = 66;
constexpr double kFlapsRestSeconds = 1.6;
constexpr int kTrimWarning = 0x10;  ///< In the cockpit's status word.

/// Above this radio altitude, gear and flaps are shown only while they are out.
constexpr double kEnRouteHeight = 4500;
constexpr double kRunwayHeight = 80;
constexpr double kRollingKnots = 10;
constexpr double kFlapsShownAfterRoll = 30;  ///< Seconds.

void storePositions(SimSystemsData& systems, const reading::Controls& controls) {
    systems.simOut1 = std::min(controls.flaps, kHighestFlapWord);
    systems.simOut8 = systems.simGearValue >= 1
                          ? std::min(kGearWordPerByte * systems.simGearValue, kFullTravel)
                          : controls.gear;
    systems.simOut9 = controls.parkingBrake;
    systems.simOut10 = controls.pitotHeat;
    systems.simOut11 = controls.spoilers;
    systems.simOut12 = controls.elevator;
    systems.simOut13 = controls.aileron;
    systems.rudderInput = controls.rudder;
    systems.simOut14 = controls.trim;
    systems.simOut15 = controls.panelSwitches2;
    systems.simOut16 = controls.autobrake;
    systems.simOut17 = controls.panelSwitches1;
}

void storeInputs(SimSystemsData& systems, const reading::ControlInputs& inputs) {
    systems.ctrlIn1 = inputs.flapLever;
    systems.spoilerCtrl = inputs.spoilerLever;
    systems.elevatorInput = inputs.elevator;
    systems.ctrlIn4 = inputs.aileron;
    systems.ctrlIn5 = inputs.rudder;
    systems.ctrlIn6 = inputs.trim;
    systems.gearLever = inputs.gearLever;
    systems.brakeLeft = inputs.brakeLeft;
    systems.brakeRight = inputs.brakeRight;
    systems.ctrlIn10 = inputs.steering;
    systems.parkingBrake = inputs.parkingBrake;
    systems.ctrlIn12 = inputs.panelSwitches1;
}

bool trimUnsafeForTakeOff(const Cockpit& cockpit) {
    const AircraftType& type = cockpit.aircraft;
    const double trim = cockpit.systems.stabiliserTrim();
    return cockpit.flight.onGround() &&
           !within(CalibrateAxis(type, trim), type.trimMin, type.trimMax) &&
           trimBand(type, trim) == TrimBand::Outside;
}

/// Only the captain's side reports it, so that two copies never disagree.
void publishTrimWarning(const Cycle& cycle) {
    const auto panel = cycle.link.fsPanelRead();
    if (!panel || cycle.settling || !cycle.cockpit.display.captainSide) return;

    const int word = withBits(panel->statusWord, kTrimWarning, trimUnsafeForTakeOff(cycle.cockpit));
    if (word != panel->statusWord) cycle.link.WriteSimInt(offset::kCockpitStatus, word);
}

}  // namespace

void ControlsFeed::update(const Cycle& cycle) {
    storePositions(cycle.cockpit.systems, cycle.link.fsControls());
    storeInputs(cycle.cockpit.systems, cycle.link.fsControlsIn());
    watchFlaps(cycle);
    publishTrimWarning(cycle);
}

void ControlsFeed::watchFlaps(const Cycle& cycle) {
    SimSystemsData& systems = cycle.cockpit.systems;
    const bool retracted = systems.flapPosition() < flapPosition_.last();
    const bool moved = flapPosition_.changed(systems.flapPosition());

    // The type's speed tables are evaluated for the flap setting.
    if (leadingEdges_.changed(cycle.link.fsLEFlaps()) || moved) {
        cycle.cockpit.aircraft.typeReloadPending = true;
    }

    if (moved && !cycle.settling) {
        systems.flapsMoving = true;
        if (retracted) systems.flapsRetracting = true;
        flapMoveTime_.set(cycle.now);
    } else if (flapMoveTime_.expired(kFlapsRestSeconds, cycle.now)) {
        systems.flapsMoving = systems.flapsRetracting = false;
    }
}

void ControlsFeed::deriveIndications(const Cycle& cycle) {
    const Settings& settings = cycle.cockpit.settings;
    const SimFlightData& flight = cycle.cockpit.flight;
    SimSystemsData& systems = cycle.cockpit.systems;

    const bool enRoute = flight.radioAlt > kEnRouteHeight;
    systems.gearShown = !settings.hideGear && (!enRoute || systems.gearPosition() > 0);

    const bool onRunway = flight.radioAlt < kRunwayHeight;
    if (onRunway && flight.groundSpeed >= kRollingKnots) groundRollTime_.set(cycle.now);
    const bool atRest = onRunway && !groundRollTime_.within(kFlapsShownAfterRoll, cycle.now);
    systems.flapsShown =
        !settings.hideFlaps && (systems.flapPosition() > 0 || !(enRoute || atRest));
}

}  // namespace zar
