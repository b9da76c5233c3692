#include "zar/primary/flap_tracker.h"

#include <algorithm>
#include <utility>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Offsets in the interface area
constexpr int kPanelSpeedOffset = 0x5406;
constexpr int kFlapGroupOffset = 0x56D5;
constexpr int kFlapSettingOffset = 0x57C6;
constexpr int kFlapDetentOffset = 0x57C7;

namespace flap_group {
constexpr int kRetracted = 0x01;
constexpr int kInTransit = kRetracted | 0x06;
constexpr int kExtended = kRetracted | 0x18;
constexpr int kFullyExtended = kRetracted | 0x28;
}  // namespace flap_group

struct PanelSpeed {
    double setting;
    double knots;
};
constexpr PanelSpeed kPanelSpeeds[] = {{0, 222},  {1, 195},  {2, 182},  {5, 182}, {10, 172},
                                       {15, 162}, {25, 162}, {30, 150}, {40, 150}};

double panelSpeedFor(double setting) {
    const auto row = std::ranges::find(kPanelSpeeds, setting, &PanelSpeed::setting);
    return row != std::end(kPanelSpeeds) ? row->knots : 0;
}

}  // namespace

int flapGroupByte(const AircraftType& aircraft, double flapWord) {
    using namespace flap_group;
    const int position = floorToInt(flapFraction(flapWord) * 40);
    const auto detent = [&aircraft](int number) { return aircraft.flapDetent(number).flppos; };

    if (detent(2) == 0 || position == 0) return kRetracted;
    if (position < detent(2)) return kInTransit;
    if (position == detent(2) || position <= detent(4)) return kExtended;
    if (position < detent(4) + 2 && position < detent(5)) return kExtended | kInTransit;
    return kFullyExtended;
}

void FlapTracker::follow(Scene& scene, bool takingOff) {
    DrawerHandover& handover = scene.cockpit.handover;
    readLever(scene.cockpit, takingOff);
    handover.currentFlapsText = trimmedLeft(handover.speedTapeVar);
    report(scene);
}

FlapSchedule FlapTracker::scan(Cockpit& cockpit, bool takingOff, double landingSpeed) {
    const int detent = detentAt(cockpit.aircraft, cockpit.handover.flapLeverPos);
    if (detent != 0) {
        flapDetentIndex_ = detent;
        cockpit.handover.speedTapeVar = detentText(cockpit.aircraft.flapDetent(detent));
    }
    if (cockpit.autopilot.cduMode2 % 10 != 0) cockpit.settings.newFlapSpeed = false;

    if (takingOff || cockpit.autopilot.togaActive) extending_ = false;
    if (cockpit.aircraft.is737 && !cockpit.settings.newFlapSpeed) extending_ = true;
    return flapSchedule(cockpit, detent, landingSpeed);
}

void FlapTracker::readLever(Cockpit& cockpit, bool takingOff) {
    const double flaps = cockpit.systems.flapPosition();
    const bool inputCounts = cockpit.link.simFlag100;
    if (inputCounts && nearest(cockpit.systems.ctrlIn1) != 0) controlInputLatch_ = true;
    leverWord_ = inputCounts && controlInputLatch_ ? cockpit.systems.ctrlIn1 : flaps;
    setFlapLeverPos(cockpit.handover, leverWord_);

    const bool onGround = cockpit.flight.onGround();
    if (std::exchange(wasOnGround_, onGround) && !onGround) liftoffFlapLever_ = nearest(leverWord_);
    if (liftoffFlapLever_ != nearest(leverWord_)) liftoffFlapLever_ = 0;

    if (flaps != prevFlapWord_) extending_ = flaps > prevFlapWord_ && !takingOff;
    prevFlapWord_ = flaps;
}

void FlapTracker::report(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const std::string& flapsText = cockpit.handover.currentFlapsText;
    const double setting = valueOf(flapsText);
    if (flapsText != prevFlapsText_) {
        scene.link.fsWriteB(kFlapSettingOffset, nearest(setting));
        scene.link.fsWriteB(kFlapDetentOffset, flapDetentIndex_);
        prevFlapsText_ = flapsText;
    }

    const bool is737 = cockpit.aircraft.is737;
    if (is737 && cockpit.link.systemsPresent && cockpit.display.captainSide) {
        scene.sysVars.SetSysVar("flapgroup", 1);
        scene.link.fsWriteB(kFlapGroupOffset,
                            flapGroupByte(cockpit.aircraft, cockpit.systems.flapPosition()));
    }

    const bool panelFollows = is737 && cockpit.autopilot.mcpFlagBit;
    panelSpeed_ = panelFollows ? panelSpeedFor(setting) : 0;
    if (panelFollows && cockpit.autopilot.mcpValue3 != panelSpeed_) {
        cockpit.autopilot.mcpValue3 = panelSpeed_;
        scene.link.WriteSimInt(kPanelSpeedOffset, nearest(panelSpeed_));
    }
}

}  // namespace zar
