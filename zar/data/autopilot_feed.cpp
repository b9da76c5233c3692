#include "zar/data/autopilot_feed.h"

#include <cmath>

#include "zar/data/alert_list.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// Above this, the cockpit interface's guidance words carry path deviations instead.
constexpr double kPathDeviationMark = 90000;
constexpr double kKnobRestSeconds = 1;  ///< The cockpit overrides a held control only after more.

/// Distances from the selected altitude, ft.
constexpr double kAltitudeHeldWithin = 200;
constexpr double kAltitudeGivenUpBeyond = 900;

constexpr double kTogaPitchTolerance = 2;

/// Hexadecimal digit `place` of `word`, from the right.
template <typename Mode>
Mode modeIn(int word, int place) {
    return static_cast<Mode>((word >> (4 * place)) & 0xF);
}

void readSimulatorAutopilot(SimLink& link, SimAutopilotData& autopilot) {
    const reading::Autopilot block = link.fsAutoPilotRead();
    autopilot.simOut3 = block.master;
    autopilot.simOut4 = block.modes;
    autopilot.simOut5 = block.speedModes;
    autopilot.fdSwitchCapt = hasAny(block.modes, autopilot_flag::kFlightDirector);
    autopilot.fdSwitchFo = autopilot.fdSwitchCapt;

    autopilot.hdgBugVar = autopilot.apHeading = block.heading;
    autopilot.apAltitude = 10.0 * nearest(block.altitude / 10);  // 10000 ft arrive as 9999.
    autopilot.apVs = block.vs;
    autopilot.simOut6 = block.airspeed;
    autopilot.simOut7 = block.machWord / 65536;
}

void readGuidance(SimLink& link, SimAutopilotData& autopilot) {
    if (const auto director = link.fsGAStuffEx()) {
        autopilot.gaValue2 = finiteOr(director->pitch);
        autopilot.gaValue3 = finiteOr(director->bank);
    }
    if (const auto guidance = link.qvAutopilot()) {
        const auto command = [&](double word) {
            const bool isDeviation =
                word > kPathDeviationMark || autopilot.cduState == kCduGivesDeviations;
            return isDeviation ? 0 : finiteOr(word);
        };
        autopilot.cockpitAp1 = command(guidance->vertical);
        autopilot.cockpitAp2 = command(guidance->lateral);
    }
}

void readPanelLights(SimLink& link, SimAutopilotData& autopilot) {
    autopilot.mcpFlags = link.fsMCPFlags();
    autopilot.mcpFlagBit = hasAny(autopilot.mcpFlags, mcp_flag::kFlagBit);

    if (const auto panel = link.fsPanelRead()) autopilot.panelValue1 = panel->lights;
    autopilot.autothrottleBit = hasAny(autopilot.panelValue1, panel_light::kAutothrottle);

    if (const auto word = link.fsPanelReadEx()) autopilot.efisPanelWord = *word;
    autopilot.panelFlagB0 = hasAny(autopilot.efisPanelWord, efis_panel::kFlagB0);
    autopilot.panelFlagB2 = hasAny(autopilot.efisPanelWord, efis_panel::kFlagB2);
}

void readPanelWindows(SimLink& link, SimAutopilotData& autopilot) {
    const reading::McpSelections windows = link.fsMCPModes();
    autopilot.mcpSpeed = windows.altitudeHundreds;
    autopilot.mcpValue2 = windows.vsWord > 15000 ? windows.vsWord - 65536 : windows.vsWord;
    autopilot.mcpValue3 = windows.airspeed;
    autopilot.mcpValue4 = windows.machHundredths;
    autopilot.mcpValue5 = windows.heading;

    if (const auto modes = link.fsAPModesRead()) {
        autopilot.apModes1 = modes->active;
        autopilot.apModes2 = modes->armed;
    }
    // The map's performance readout looks at the armed roll mode whoever flies the annunciator.
    autopilot.apModeNibble = modeIn<ArmedRollMode>(autopilot.apModes2, 1);
}

void setGraphicalPanel(InputState& panel, const SimAutopilotData& autopilot) {
    panel.mcpAltDisplay = autopilot.mcpAltitude();
    panel.mcpVertSpeed = autopilot.mcpValue2;
    panel.mcpAirspeed = autopilot.mcpValue3;
    panel.mcpHeading = autopilot.mcpValue5;
    if (panel.mcpMachMode) panel.mcpMach = autopilot.mcpValue4 * 10;
}

void takePanelSelections(SimAutopilotData& autopilot) {
    const bool vsBlank = hasAny(autopilot.mcpFlags, mcp_flag::kVerticalSpeedBlank);
    autopilot.hdgBugVar = autopilot.mcpValue5;
    autopilot.apAltitude = autopilot.mcpAltitude();
    autopilot.apVs = vsBlank ? kNoVerticalSpeed : autopilot.mcpValue2;
    autopilot.simOut6 = autopilot.mcpValue3;
    autopilot.simOut7 = autopilot.mcpValue4 / 100;
    autopilot.machSelected = hasAny(autopilot.simOut5, autothrottle_flag::kMachHold);
}

void takePanelModes(SimAutopilotData& autopilot) {
    const int active = autopilot.apModes1 / 10;
    autopilot.fmaApMode = static_cast<AutopilotStatus>(autopilot.apModes1 % 10);
    autopilot.fmaSpeedMode = modeIn<SpeedMode>(active, 0);
    autopilot.fmaRollMode = modeIn<RollMode>(active, 1);
    autopilot.fmaPitchMode = modeIn<PitchMode>(active, 2);

    autopilot.fmaArmedSpeedMode = modeIn<ArmedSpeedMode>(autopilot.apModes2, 0);
    autopilot.fmaArmedRollMode = modeIn<ArmedRollMode>(autopilot.apModes2, 1);
    autopilot.fmaArmedPitchMode = modeIn<ArmedPitchMode>(autopilot.apModes2, 2);

    const PitchMode pitch = autopilot.fmaPitchMode;
    autopilot.togaActive = pitch == PitchMode::TakeOff || pitch == PitchMode::GoAround;
    autopilot.glideslopeCaptured = pitch == PitchMode::Glideslope;
}

void setDirectorTargets(SimAutopilotData& autopilot, const SimFlightData& flight) {
    autopilot.hdgBugCopy = autopilot.hdgBugVar;
    autopilot.fdTargetVs = autopilot.apVs;
    autopilot.fdTargetAltitude = autopilot.apAltitude;
    autopilot.lnavActive = autopilot.fmaRollMode == RollMode::Lnav;
    autopilot.appLocActive = autopilot.fmaRollMode == RollMode::ApproachLocaliser;

    // The flight director ends the phase.
    if (autopilot.togaActive && hasAny(autopilot.mcpFlags, mcp_flag::kTogaClimb) &&
        flight.radioAlt > autopilot.togaAccelHeight &&
        std::abs(flight.pitch - autopilot.togaPitchTarget) < kTogaPitchTolerance) {
        autopilot.togaClimbPhase = true;
    }
}

}  // namespace

void AutopilotFeed::update(const Cycle& cycle) {
    SimAutopilotData& autopilot = cycle.cockpit.autopilot;
    readSimulatorAutopilot(cycle.link, autopilot);
    readGuidance(cycle.link, autopilot);
    readPanelLights(cycle.link, autopilot);
    GetMCPData(cycle);
    setDirectorTargets(autopilot, cycle.cockpit.flight);
    updateAltitudeAlert(cycle);
}

void AutopilotFeed::GetMCPData(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    SimAutopilotData& autopilot = cockpit.autopilot;
    readPanelWindows(cycle.link, autopilot);
    if (cockpit.input.lastKnobMoveTime.olderThan(kKnobRestSeconds, cycle.now)) {
        setGraphicalPanel(cockpit.input, autopilot);
    }

    if (cockpit.link.suiteVersion2 != 0) cockpit.settings.apElan = true;
    if (cockpit.settings.apElan) {
        takePanelSelections(autopilot);
        takePanelModes(autopilot);
        // Only on change, so that the flight director key still works.
        const bool switchedOn = autopilot.fdSwitchCapt;
        if (flightDirectorSwitch_.changed(switchedOn)) autopilot.fdOn = switchedOn;
    } else {
        // The annunciator derives the other modes from the simulator's flags.
        autopilot.togaActive = hasAny(autopilot.simOut5, autothrottle_flag::kThrust);
    }

    if (machSelected_.changed(autopilot.machSelected)) {
        cockpit.input.mcpMachMode = autopilot.machSelected;
    }
}

void AutopilotFeed::updateAltitudeAlert(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    bool& alert = cockpit.autopilot.altAlertActive;
    const double selected = cockpit.autopilot.selectedAltitude();
    const double distance = std::abs(cockpit.flight.altitude - selected);

    const bool holding = distance < kAltitudeHeldWithin;
    const bool wasHolding = std::exchange(atSelectedAltitude_, holding);
    const bool newSelection = selectedAltitude_.changed(selected);
    // The glideslope needle has left its centre: the approach has begun.
    const bool onGlideslope = cockpit.nav.nav1Deviation > 0xFF;
    if (holding || newSelection || onGlideslope || distance > kAltitudeGivenUpBeyond) {
        alert = false;
    } else if (wasHolding) {
        alert = true;
    }

    const bool clean = cockpit.systems.flapPosition() == 0 && cockpit.systems.gearPosition() == 0;
    MessageHandler(cockpit.alerts, cycle.now, "2 ALTITUDE ALERT", alert && clean);
}

}  // namespace zar
