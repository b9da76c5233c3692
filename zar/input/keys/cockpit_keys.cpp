#include <algorithm>
#include <cstdint>

#include "zar/base/atmosphere.h"
#include "zar/data/system_variables.h"
#include "zar/input/keys/actions.h"
#include "zar/link/sim_texts.h"
#include "zar/panels/pause.h"

namespace zar::keys {
namespace {

constexpr int kCaptainMinimumsWord = 0x04FA;  ///< Tens of feet.
constexpr int kFirstOfficerMinimumsWord = 0x5532;
constexpr int kNav2CourseWord = 0x0C5E;
constexpr int kFlightDirectorSwitch = 0x2EE0;

constexpr double kStandardPressure = 29.92;  ///< InHg.

void publishMinimums(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    const int word = display.captainSide ? kCaptainMinimumsWord : kFirstOfficerMinimumsWord;
    press.scene.link.WriteSimInt(word, nearest(display.minimums / 10.0));
}

void centreFlightDirector(SimAutopilotData& autopilot) {
    autopilot.fdBarRoll = autopilot.fdBarPitch = 0;
}

/// The systems program has a switch of three positions. Without it, the sign itself is switched.
void stepSign(const KeyPress& press, std::string_view switchName, bool& sign) {
    if (press.cockpit.link.systemsPresent == 0) {
        sign = !sign;
        return;
    }
    SystemVariables& sysVars = press.scene.sysVars;
    const double position = sysVars.GetSysVar(switchName) + 1;
    sysVars.SetSysVar(switchName, position == 3 ? 0 : position);
}

}  // namespace

// Altimeter

void setStandardPressure(const KeyPress& press) {
    press.cockpit.display.baroSetting = kStandardPressure;
}

void togglePressureUnit(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.baroUnitByKey = true;
    display.altReadoutToggle = !display.baroInHectopascals();
}

/// In hectopascals the setting moves by one of them, counted from where it stands, not from a
/// whole number. Ctrl adds nine hundredths of an inch to the usual one. Alt gives standard
/// pressure, in inches by the usual step from a hundredth short of it. Down from 29.93 that lands a
/// rounding step below the 29.92 that Delete sets, so the tick that sends the setting takes it for
/// a change even right after Delete.
void stepPressure(const KeyPress& press, Sense sense) {
    DisplayState& display = press.cockpit.display;
    double& setting = display.baroSetting;
    const int way = sense;
    const bool standard = press.modifiers == Modifiers::Alt;
    if (display.baroInHectopascals()) {
        setting = (setting * kHectopascalsPerInch + way) / kHectopascalsPerInch;
        if (standard) setting = kStandardPressure;
        return;
    }
    if (standard) setting = sense == kUp ? 29.91 : 29.93;
    setting += way * 0.01;
    if (press.modifiers == Modifiers::Ctrl) setting += way * 0.09;
}

// Minimums

void stepMinimums(const KeyPress& press, Sense sense) {
    int& minimums = press.cockpit.display.minimums;
    addWithin<std::int16_t>(minimums, 10 * sense);
    if (sense == kDown) minimums = std::max(minimums, 0);
    publishMinimums(press);
}

void restoreMinimums(const KeyPress& press) {
    const auto selected = nearestAs<std::int16_t>(press.cockpit.settings.dhSelected);
    if (!selected) return stepMinimums(press, kUp);
    press.cockpit.display.minimums = *selected;
    publishMinimums(press);
}

void swapMinimumsReference(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.minimums = 200;
    display.minimumsReset = !display.baroMinimumsSelected();
}

// Guidance

void toggleFlightDirector(const KeyPress& press) {
    SimAutopilotData& autopilot = press.cockpit.autopilot;
    if (press.cockpit.settings.apElan) {
        autopilot.fdOn = !autopilot.fdOn;
    } else {
        // `fdOn` follows when the simulator answers.
        press.scene.link.WriteSimLong(kFlightDirectorSwitch, autopilot.fdOn ? 0 : 1);
        if (!autopilot.fdOn) autopilot.fdValue1 = autopilot.fdValue2 = 0;
    }
    centreFlightDirector(autopilot);
    if (press.modifiers == Modifiers::Ctrl) autopilot.fdOn = false;
}

void toggleFlightDirectorStyle(const KeyPress& press) {
    press.cockpit.settings.fdCross = !press.cockpit.settings.fdCross;
    centreFlightDirector(press.cockpit.autopilot);
}

void toggleFlightPathVector(const KeyPress& press) {
    SimAutopilotData& autopilot = press.cockpit.autopilot;
    bool& shown =
        press.cockpit.display.captainSide ? autopilot.fpvSwitchCapt : autopilot.fpvSwitchFo;
    shown = !shown;
}

void toggleEngineOutSlip(const KeyPress& press) {
    double& bias = press.cockpit.flight.engineOutSlipBias;
    bias = bias == 0 ? press.cockpit.aircraft.engineOutFactor / 10 : 0;
}

void stepNav2Course(const KeyPress& press, Sense sense) {
    int& course = press.cockpit.nav.nav2Course;
    course += sense;
    // Each way wraps only where it passes north; any other course is stepped as it stands.
    if (sense == kDown && course < 0) course += 360;
    if (sense == kUp && course > 359) course -= 360;
    press.scene.link.WriteSimInt(kNav2CourseWord, course);
}

// The rest of the cockpit

void pauseSimulator(const KeyPress& press) {
    togglePause(press.scene.link, press.cockpit.link.paused());
}

void stepNoSmokingSign(const KeyPress& press) {
    stepSign(press, "nosmoking", press.cockpit.systems.noSmokingSign);
}

void stepSeatbeltSign(const KeyPress& press) {
    stepSign(press, "seatbelts", press.cockpit.systems.seatbeltSign);
}

void resetFuelUsed(const KeyPress& press) {
    press.cockpit.engines.fuelUsed = {};
    press.cockpit.engines.fuelUsedStep = {};
}

/// The engine display keeps it shown for some seconds from now, whatever this flag says.
void showFuelUsed(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.fuelUsedShown = !display.fuelUsedShown;
    display.fuelUsedShownAt.set(press.now);
}

void pressChronometer(const KeyPress& press) {
    press.cockpit.display.trimKeyValue.press(press.now);
}

void fetchAdvisory(const KeyPress& press) {
    press.advisory.GetAdvText(press.scene.link, press.scene.clock);
}

}  // namespace zar::keys
