#include "zar/eicas/control_loading.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Bits of `controlLoadStatus`
constexpr int kAtRun = 0x0200;
constexpr int kAtStart = 0x0400;
constexpr int kPowerOff = 0x1000;
constexpr int kError = 0x2000;

constexpr int kWarmUpSeconds = 10;

bool selectorAtStandby(int status) { return !hasAny(status, kAtRun | kAtStart); }

std::string_view stateWord(const SimSystemsData& systems) {
    const int status = systems.controlLoadStatus;
    if (hasAny(status, kPowerOff)) return "PWR OFF";
    if (hasAny(status, kError)) return "ERROR";
    if (selectorAtStandby(status)) return "STANDBY";
    if (hasAny(systems.fbwState, control_loading::kNormal)) return "OK";
    return systems.controlLoadLow != systems.controlLoadHigh ? "STANDBY" : "ON";
}

void selectStateColour(Painter& paint, const SimSystemsData& systems) {
    if (hasAny(systems.controlLoadStatus, kPowerOff | kError)) return paint.glRed();
    if (hasAny(systems.fbwState, control_loading::kNormal)) return paint.glGreen();
    if (systems.controlLoadLow != systems.controlLoadHigh) return paint.glAmber();
    paint.glLightBlue();
}

std::string prompt(int status, double secondsPowered) {
    if (hasAny(status, kPowerOff)) return selectorAtStandby(status) ? "" : "SET SWITCH TO STANDBY";
    if (hasAny(status, kError)) return "SET MASTER SWITCH (RED) TO OFF";
    if (secondsPowered >= kWarmUpSeconds) {
        return selectorAtStandby(status) ? "SET SWITCH TO RUN" : "";
    }
    const int left = kWarmUpSeconds - nearest(secondsPowered);
    return left >= 1 ? join("WAIT ", plainText(left), " SECONDS") : "";
}

}  // namespace

bool channelFailed(const SimSystemsData& systems, LoadingChannel channel) {
    return hasAny(systems.controlLoadLow & ~systems.controlLoadHigh, static_cast<int>(channel));
}

void drawControlLoading(Scene& scene, Stamp& controlLoadWaitStart) {
    Painter& paint = scene.paint;
    const SimSystemsData& systems = scene.cockpit.systems;
    const int status = systems.controlLoadStatus;
    const bool powerOff = hasAny(status, kPowerOff);
    const bool blinkedOut = scene.clock.inFirstHalfSecond();
    if (powerOff) controlLoadWaitStart.set(scene.clock.now());

    selectStateColour(paint, systems);
    if (powerOff && blinkedOut) paint.glDefaultColor();
    paint.glTextCenter(join("DYN CTRL LDG ", stateWord(systems)), {0, -90}, 18);

    const std::string instruction = prompt(status, controlLoadWaitStart.age(scene.clock.now()));
    blinkedOut && !instruction.starts_with("WAIT") ? paint.glDefaultColor()
                                                   : paint.glDimmedYellow();
    paint.glTextCenter(instruction, {0, -105}, 18);

    if (channelFailed(systems, LoadingChannel::Tiller)) {
        paint.glRed();
        paint.glTextCenter("TILLER INOP", {0, -110}, 14);
    }
    paint.glLightBlue();
    if (hasAny(status, kAtRun)) paint.glTextCenter("DCLRUN", {-130, -95}, 16);
    if (hasAny(status, kAtStart)) paint.glTextCenter("DCLSTART", {-130, -110}, 16);
}

}  // namespace zar
