#include "zar/primary/annunciated_modes.h"

#include <cmath>

#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/font.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The armed pitch code of an approach that the CDU program guides.
constexpr auto kGlidePathArmed = static_cast<ArmedPitchMode>(11);

template <typename Mode>
Annunciation lookUp(const Cockpit& cockpit, FmaColumn column, Mode mode) {
    const FmaTextEntry& entry = cockpit.aircraft.fmaTexts.at(column, static_cast<int>(mode));
    // The table keeps its indents in whole units.
    return {entry.text, static_cast<double>(nearest(TestLen(entry.text))),
            entry.code == FmaCode::Armed};
}

void reword(Annunciation& annunciation, std::string_view text, double width) {
    annunciation.text = text;
    annunciation.width = width;
}

/// Centres a text by counting its characters against the `places` of its column.
double countedWidth(std::string_view text, int places) {
    return (places - static_cast<double>(text.size())) * 3 + 12;
}

template <typename Mode>
Annunciation lookUpArmed(const Cockpit& cockpit, FmaColumn column, Mode mode) {
    Annunciation armed = lookUp(cockpit, column, mode);
    armed.width = countedWidth(armed.text, 8);
    return armed;
}

AnnunciatedModes activeModes(const Cockpit& cockpit) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    AnnunciatedModes modes;
    modes.speed = lookUp(cockpit, FmaColumn::Speed, autopilot.fmaSpeedMode);
    modes.roll = lookUp(cockpit, FmaColumn::Roll, autopilot.fmaRollMode);
    modes.pitch = lookUp(cockpit, FmaColumn::Pitch, autopilot.fmaPitchMode);
    modes.fdNoModes = autopilot.fmaPitchMode == PitchMode::None &&
                      autopilot.fmaRollMode == RollMode::None &&
                      autopilot.fmaSpeedMode < SpeedMode::Thrust;
    return modes;
}

// The simulator's own autopilot

SpeedMode simulatorSpeedMode(int flags, bool onGround) {
    using namespace autothrottle_flag;
    if (hasAny(flags, kThrust)) return SpeedMode::Thrust;
    if (hasAny(flags, kArmed)) return SpeedMode::Arm;
    return !onGround && hasAny(flags, kSpeedHold | kMachHold) ? SpeedMode::Speed : SpeedMode::None;
}

RollMode simulatorRollMode(int flags) {
    using namespace autopilot_flag;
    const bool onHeading = hasAny(flags, kHeadingSelect);
    if (hasAny(flags, kApproach)) {
        return onHeading ? RollMode::LocaliserArmed : RollMode::ApproachLocaliser;
    }
    if (hasAny(flags, kNav)) return RollMode::VorLoc;
    return onHeading ? RollMode::HeadingSelect : RollMode::None;
}

PitchMode simulatorPitchMode(int flags, double feetToGo) {
    using namespace autopilot_flag;
    const bool onAltitude = hasAny(flags, kAltitude);
    if (hasAny(flags, kApproach)) {
        return onAltitude ? PitchMode::GlideslopeArmed : PitchMode::Glideslope;
    }
    if (!onAltitude) return PitchMode::None;
    if (feetToGo >= 1000) return PitchMode::VerticalSpeed;
    return feetToGo < 100 ? PitchMode::AltitudeHold : PitchMode::AltitudeAcquire;
}

AutopilotStatus simulatorStatus(const SimAutopilotData& autopilot) {
    if (autopilot.engaged()) return AutopilotStatus::Command;
    return autopilot.fdOn ? AutopilotStatus::FlightDirector : AutopilotStatus::None;
}

AnnunciatedModes simulatorModes(Cockpit& cockpit) {
    using namespace autothrottle_flag;
    SimAutopilotData& autopilot = cockpit.autopilot;
    const int flags = autopilot.simOut4;
    const int throttleFlags = autopilot.simOut5;
    const bool onGround = cockpit.flight.onGround();

    autopilot.fmaApMode = simulatorStatus(autopilot);
    autopilot.fdOn = hasAny(flags, autopilot_flag::kFlightDirector);
    autopilot.fmaSpeedMode = simulatorSpeedMode(throttleFlags, onGround);
    autopilot.fmaRollMode = simulatorRollMode(flags);
    autopilot.fmaPitchMode =
        simulatorPitchMode(flags, std::abs(autopilot.selectedAltitude() - cockpit.flight.altitude));
    if (!onGround && hasAny(throttleFlags, kSpeedHold | kMachHold)) {
        autopilot.machSelected = hasAny(throttleFlags, kMachHold);
    }

    AnnunciatedModes modes = activeModes(cockpit);
    modes.hdgSelEngaged = hasAny(flags, autopilot_flag::kHeadingSelect);
    modes.navModeSelected = hasAny(flags, autopilot_flag::kNav);
    modes.approachModeSelected = hasAny(flags, autopilot_flag::kApproach);
    return modes;
}

// The panel hardware

void adaptPanelCodes(Cockpit& cockpit) {
    SimAutopilotData& autopilot = cockpit.autopilot;
    const bool is737 = cockpit.aircraft.is737;

    if (autopilot.fmaSpeedMode == SpeedMode::Thrust) {
        const bool derated = !is737 && cockpit.cdu.cduTakeoffDerate > 0;
        const bool inVnav = autopilot.vnavActive &&
                            lookUp(cockpit, FmaColumn::Speed, SpeedMode::Thrust).text == "THR";
        if (derated || inVnav) autopilot.fmaSpeedMode = SpeedMode::ThrustReference;
    }
    if (is737 && cockpit.settings.noLNAVArm && autopilot.fmaRollMode == RollMode::HeadingSelect &&
        autopilot.fmaArmedRollMode == ArmedRollMode::Lnav) {
        autopilot.fmaRollMode = RollMode::Lnav;
        autopilot.fmaArmedRollMode = ArmedRollMode::None;
    }
    if (autopilot.togaActive && autopilot.fmaArmedSpeedMode == ArmedSpeedMode::None) {
        autopilot.fmaArmedSpeedMode = ArmedSpeedMode::Thrust;
    }
}

void use747Words(const Cockpit& cockpit, AnnunciatedModes& modes) {
    modes.speed.armed = false;
    if (cockpit.autopilot.fmaSpeedMode == SpeedMode::Arm) {
        reword(modes.speed, cockpit.flight.onGround() ? "" : "HOLD", 23);
    }
    if (modes.pitch.text == "ALT ACQ") reword(modes.pitch, "ALT", 24);
}

void useCustomerPanelWords(const Cockpit& cockpit, AnnunciatedModes& modes) {
    const SimAutopilotData& autopilot = cockpit.autopilot;
    if (autopilot.fmaPitchMode == PitchMode::McpSpeed) reword(modes.pitch, "SPD", 24);
    if (autopilot.fmaPitchMode == PitchMode::AltitudeHold) reword(modes.pitch, "ALT HOLD", 9);
    if (hasAny(autopilot.panelValue1, panel_light::kVerticalSpeed) || !cockpit.link.connected) {
        reword(modes.pitch, "V/S", 26);
    }
    if (autopilot.fmaSpeedMode == SpeedMode::McpSpeed) reword(modes.speed, "SPD", 24);
}

/// Without a beam, the final approach course and the glide path take the place of LOC and GS.
void useGlidePathWords(const SimAutopilotData& autopilot, AnnunciatedModes& modes) {
    constexpr double kWidth = 27;
    if (autopilot.fmaRollMode == RollMode::ApproachLocaliser) {
        reword(modes.roll, "FAC", kWidth);
        if (autopilot.fmaPitchMode == PitchMode::Glideslope) {
            reword(modes.pitch, "G/P", kWidth);
            modes.armedPitch = {};
        } else {
            modes.pitch.width = countedWidth(modes.pitch.text, 7);
            reword(modes.armedPitch, "G/P", kWidth);
        }
    }
    if (autopilot.fmaArmedRollMode == ArmedRollMode::VorLoc ||
        autopilot.fmaArmedRollMode == ArmedRollMode::Localiser) {
        reword(modes.armedRoll, "FAC", kWidth);
        reword(modes.armedPitch, "G/P", kWidth);
    }
}

AnnunciatedModes panelModes(Cockpit& cockpit) {
    adaptPanelCodes(cockpit);
    const SimAutopilotData& autopilot = cockpit.autopilot;
    AnnunciatedModes modes = activeModes(cockpit);
    modes.armedSpeed = lookUpArmed(cockpit, FmaColumn::ArmedSpeed, autopilot.fmaArmedSpeedMode);
    modes.armedRoll = lookUpArmed(cockpit, FmaColumn::ArmedRoll, autopilot.fmaArmedRollMode);
    modes.armedPitch = lookUpArmed(cockpit, FmaColumn::ArmedPitch, autopilot.fmaArmedPitchMode);

    if (cockpit.aircraft.is747) use747Words(cockpit, modes);
    if (cockpit.settings.customerLayout && autopilot.fmaSpeedMode == SpeedMode::Thrust) {
        // The table keeps the word, so from now on it is no longer the "THR" of a VNAV climb.
        cockpit.aircraft.fmaTexts.setText(FmaColumn::Speed, 2, "FL CH");
        reword(modes.speed, "FL CH", 20);
    }
    if (cockpit.program.customerPanelStarted()) useCustomerPanelWords(cockpit, modes);
    if (autopilot.cduState != 0 && autopilot.fmaArmedPitchMode == kGlidePathArmed) {
        useGlidePathWords(autopilot, modes);
    }
    return modes;
}

}  // namespace

AnnunciatedModes annunciateModes(Cockpit& cockpit) {
    AnnunciatedModes modes =
        cockpit.settings.apElan ? panelModes(cockpit) : simulatorModes(cockpit);
    cockpit.autopilot.vnavActive = contains(modes.pitch.text, "VNAV");
    return modes;
}

bool ownDirectorSwitch(const Cockpit& cockpit) {
    return cockpit.display.captainSide ? cockpit.autopilot.fdSwitchCapt
                                       : cockpit.autopilot.fdSwitchFo;
}

}  // namespace zar
