#include "zar/input/mouse/mcp_clicks.h"

#include <cmath>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/panels/mcp_controls.h"
#include "zar/panels/pointer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kBankLimit = 0x552A;
constexpr int kAutomaticBankLimit = 26;
constexpr int kRangeCommand = 400;  ///< Plus a position of the selector, 1 to 7.
constexpr int kTrafficCommand = 408;

/// Hot spots are measured in the layout's units, so they do not grow with the page.
Point reachOf(const McpButton& item, bool efisEnlarged) {
    switch (item.kind) {
        case ControlKind::Selector:
            return {(item.name == "CTR" ? 25 : 30) * (efisEnlarged ? kDcpScale : 1), 20};
        case ControlKind::Knob: return {40, 50};
        default: return {20, 20};
    }
}

void send(Scene& scene, int command) { scene.link.WriteSimInt(offset::kMcpCommand, command); }

void flip(McpButton& item) { item.value = item.value == 0 ? 1 : 0; }

/// Turns a ring one position towards the side on which it was clicked.
int turn(McpButton& item, Point fromCentre, int positions) {
    item.value2 = limited(item.value2 + (fromCentre.x > 0 ? 1 : -1), 1, positions);
    return nearest(item.value2);
}

void grab(McpButton& item, const InputState& input) {
    item.held = true;
    item.dragX = input.mouseX;
    item.dragY = input.mouseY;
}

bool sendsCommand(const PanelControl& control, const InputState& input) {
    if (control.works == Works::PageNotEnlarged && input.mcpZoomStep != 0) return false;
    if (control.works == Works::EfisNotEnlarged && input.dcpEnlarged) return false;
    return control.command != 0;
}

/// Handles are known by name: an index kept across an emptied table would point at whatever
/// control took its place.
void pressButton(Scene& scene, McpButton& item) {
    InputState& input = scene.cockpit.input;
    if (item.name == "M" && !input.dcpEnlarged) {
        input.mcpZoomStep = (input.mcpZoomStep + 1) % 3;
        return clearClickItems(input);
    }
    if (item.name == "E" || item.name == "F") {
        input.dcpEnlarged = !input.dcpEnlarged;
        return clearClickItems(input);
    }

    flip(item);
    const bool on = item.value != 0;
    if (on) item.pressTime.set(scene.clock.now());
    if (item.name == "B/CRS") scene.cockpit.settings.arincText = !scene.cockpit.settings.arincText;

    const PanelControl* control = controlOf(item);
    if (!control || !sendsCommand(*control, input)) return;
    if (control->widget == Widget::Switch) {
        if (item.name == "MACH") input.mcpMachMode = on;
        if (item.name == "AT") item.value = 1;
        send(scene, control->command + (item.name == "FD" && !on ? 1 : 0));
    } else if (on) {
        send(scene, control->command);
        item.value = 0;  // it springs back
    }
}

void toggleCentred(EfisState& efis) {
    if (efis.ndModeName.size() >= 2) efis.ndModeName[1] = efis.centred() ? 'A' : 'C';
}

/// False when the press is left to what lies behind the selector.
bool pressSelector(Scene& scene, McpButton& item, Point fromCentre) {
    InputState& input = scene.cockpit.input;
    const bool pageEnlarged = input.mcpZoomStep != 0;
    const bool onButton = std::abs(fromCentre.x) < 12;

    if (item.name == "CTR" && pageEnlarged) return true;
    if (item.name == "STD" && !pageEnlarged) {
        item.value = 1;
        grab(item, input);
        return true;
    }

    item.pressTime.set(scene.clock.now());
    if (onButton && pageEnlarged) return false;
    // The baro selector's ring would step the ND's range like the range selector's.
    if (item.name == "STD") return true;
    if (onButton) flip(item);

    if (item.name == "CTR" && onButton) {
        toggleCentred(scene.cockpit.display.efis);
    } else if (item.name == "CTR") {
        send(scene, kModeSelectorCommand + turn(item, fromCentre, 4));
    } else if (onButton) {
        send(scene, kTrafficCommand);
    } else {
        if (item.value2 == 0) item.value2 = 3;
        send(scene, kRangeCommand + turn(item, fromCentre, 7));
    }
    return true;
}

/// Above and below the heading knob lies the ring of the bank limit.
void pressKnob(Scene& scene, McpButton& item, Point fromCentre) {
    if (item.name != "HDG" || std::abs(fromCentre.y) < 17) return grab(item, scene.cockpit.input);
    const int position = turn(item, fromCentre, 6);
    scene.link.WriteSimInt(kBankLimit, position == 1 ? kAutomaticBankLimit : (position - 1) * 5);
}

McpButton* hitItem(Scene& scene, Point pointer, bool efisOnly) {
    InputState& input = scene.cockpit.input;
    for (McpButton& item : std::span(input.clickItems).subspan(1)) {
        input.lastKnobMoveTime.set(scene.clock.now());
        if (efisOnly && !isEfisControl(item)) continue;
        if (hits(pointer, {item.x, item.y}, reachOf(item, input.dcpEnlarged))) return &item;
    }
    return nullptr;
}

}  // namespace

bool clickMcpControl(Scene& scene) {
    const InputState& input = scene.cockpit.input;
    const Point pointer{input.mouseX, input.mouseY};

    // The enlarged EFIS panel lies over some of the page's controls: on its face, its own first.
    McpButton* item = onEnlargedEfisPanel(input, pointer) ? hitItem(scene, pointer, true) : nullptr;
    if (!item) item = hitItem(scene, pointer, false);
    if (!item) return false;

    const Point fromCentre = pointer - Point{item->x, item->y};
    switch (item->kind) {
        case ControlKind::Button: pressButton(scene, *item); return true;
        case ControlKind::Knob: pressKnob(scene, *item, fromCentre); return true;
        case ControlKind::Selector: return pressSelector(scene, *item, fromCentre);
    }
    return false;
}

}  // namespace zar
