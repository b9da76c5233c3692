#include "zar/input/mouse/control_panel_clicks.h"

#include <cmath>

#include "zar/base/rounding.h"
#include "zar/data/interface_words.h"
#include "zar/data/system_variables.h"
#include "zar/input/mouse/arranging.h"
#include "zar/link/sim_link.h"
#include "zar/panels/control_panel.h"
#include "zar/panels/gear_lever.h"
#include "zar/panels/pause.h"
#include "zar/panels/pointer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kSpoilerLever = 0x0BD0;
constexpr int kThrustLevers[] = {0x0A54, 0x088C, 0x0924, 0x09BC};
constexpr int kElevatorTrim = 0x0BC0;
constexpr int kSimulationRate = 0x0C1A;
constexpr int kTogaCommand = 121;

struct RateKey {
    Point centre;
    int rate;  ///< 256 is normal.
};

constexpr RateKey kRateKeys[] = {
    {{-280, -10}, 256}, {{-210, -10}, 512}, {{-280, -50}, 1024}, {{-210, -50}, 2048}};
constexpr Point kEicasKey{-210, -90};
constexpr Point kKeyReach{20, 20};
constexpr Point kSmallReach{10, 10};

constexpr bool between(double value, double low, double high) {
    return value > low && value < high;
}

/// 0 at the top of a lever's slot, 1 at its bottom.
constexpr double downSlot(double y) { return limited((kSlotTop - y) / kSlotLength, 0, 1); }

void setSpeedbrake(SimLink& link, double y) {
    link.WriteSimInt(kSpoilerLever, nearest(downSlot(y) * kFullTravel));
    link.fsRequest();
}

void setThrust(SimLink& link, double y) {
    const int thrust = nearest((1 - downSlot(y)) * kFullTravel);
    for (const int lever : kThrustLevers) link.WriteSimInt(lever, thrust);
    link.fsRequest();
}

void stepTrim(Scene& scene, double step) {
    double& trim = scene.cockpit.systems.ctrlIn6;
    const double signedTrim = trim > 32767 ? trim - 65536 : trim;  // the word is read unsigned
    trim = limited(signedTrim + step, kFullTravel);
    scene.link.WriteSimLong(kElevatorTrim, trim);
    scene.link.fsRequest();
}

void setFlaps(Scene& scene, double y) {
    const AircraftType& aircraft = scene.cockpit.aircraft;
    const int stepsDown = nearest((kSlotTop - y) / kSlotLength * (aircraft.flapCount - 1));
    if (aircraft.flapCount < 2 || stepsDown < 0) return;

    const int detent = std::min(stepsDown, aircraft.flapCount - 1);
    const double position = aircraft.flapDetent(detent + 1).flppos;
    const bool proportional = flapLeverIsProportional(scene.cockpit);
    const double word = proportional
                            ? position / 40 * 16384
                            : detent * (scene.sysVars.BytesToValue(kFlapDetentIncrement, 2) + 1);
    scene.cockpit.input.flapLeverSetting = nearest(proportional ? word : position);
    if (word < 0) return;
    scene.link.WriteSimLong(kFlapLeverWord, word);
    scene.link.fsRequest();
}

void pressBottomKeys(Scene& scene, Point pointer) {
    Cockpit& cockpit = scene.cockpit;
    const bool onFreeze = cockpit.settings.esaP ? hits(pointer, {-245, -90}, {55, 20})
                                                : hits(pointer, {-280, -90}, kKeyReach);
    if (onFreeze) return togglePause(scene.link, cockpit.link.paused());
    if (hits(pointer, kEicasKey, kKeyReach)) {
        cockpit.display.ndShowsEicas = !cockpit.display.ndShowsEicas;
    }
}

bool rightClick(Cockpit& cockpit, Point pointer) {
    if (cockpit.settings.lockDisplays || !(pointer.y < kSlotTop)) return false;
    if (hits(pointer, kEicasKey, kSmallReach)) {
        ++cockpit.display.lowerEicasPage;
    } else if (!cockpit.input.dragActive) {
        beginDrag(cockpit.input, kControlPanelElement);
    }
    return true;
}

}  // namespace

Point pointerOnPanel(const Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const Point origin{cockpit.settings.controlsX, cockpit.settings.controlsY};
    const double depth = cockpit.settings.controlsZ;
    if (!cockpit.input.controlsMouseRotated) return underPointer(scene, {}, depth) - origin;

    // Read turned, the pointer goes across the window's width and up its height, whatever the
    // window's shape.
    const Rect window = scene.paint.window();
    const double across = 2 * cockpit.input.lastMouseX / window.width - 1;
    const double up = 1 - 2 * cockpit.input.lastMouseY / window.height;
    return Point{up, across} * std::abs(depth) - origin;
}

void clickSeparateGearLever(Scene& scene) {
    const InputState& input = scene.cockpit.input;
    const ElementPlacement& lever = scene.cockpit.layout.element(elGraphicalUserControls);
    if (!lever.Active) return;

    const Point fromUp{input.mouseX - lever.PosX,
                       input.mouseY - lever.PosY - kGearLeverStep * lever.Zoom};
    clickGearLever(scene, fromUp, 20, lever.Zoom);
}

bool clickControlPanel(Scene& scene, MouseButton button) {
    Cockpit& cockpit = scene.cockpit;
    const bool shown = cockpit.display.flightControlsShown || cockpit.settings.osaC;
    if (cockpit.settings.flightControlsOff || !shown || cockpit.input.menuOpen) return false;

    if (button == MouseButton::Right) return rightClick(cockpit, pointerOnPanel(scene));
    if (button != MouseButton::Left) return false;
    operateControlPanel(scene, pointerOnPanel(scene));
    return true;
}

void operateControlPanel(Scene& scene, Point pointer) {
    SimLink& link = scene.link;
    const bool inThrustColumn = between(pointer.x, -68, 5);

    if (inThrustColumn && between(pointer.y, 10, 17)) {
        link.WriteSimInt(offset::kMcpCommand, kTogaCommand);
        link.fsRequest();
        return;
    }
    if (!(pointer.y < 40)) return;

    if (between(pointer.x, -144, -76)) setSpeedbrake(link, pointer.y);
    if (inThrustColumn) setThrust(link, pointer.y);
    if (hits(pointer, {200, 7}, kSmallReach)) stepTrim(scene, -500);
    if (hits(pointer, {200, -97}, kSmallReach)) stepTrim(scene, 500);
    if (between(pointer.x, 24, 90)) return setFlaps(scene, pointer.y);
    for (const RateKey& key : kRateKeys) {
        if (hits(pointer, key.centre, kKeyReach))
            return link.WriteSimInt(kSimulationRate, key.rate);
    }
    pressBottomKeys(scene, pointer);
    clickGearLever(scene, pointer - Point{135, 0}, 30);
}

}  // namespace zar
