#include "zar/input/mouse.h"

#include "zar/base/clock.h"
#include "zar/input/mouse/arranging.h"
#include "zar/input/mouse/control_panel_clicks.h"
#include "zar/input/mouse/mcp_clicks.h"
#include "zar/state/cockpit.h"

namespace zar {

void Mouse::handle(const MouseEvent& event) {
    if (scene_.cockpit.program.exiting) return;
    switch (event.action) {
        case MouseAction::Move: return Form_MouseMove({event.position.x, event.position.y});
        case MouseAction::Press: return Form_MouseDown(event.button, event.modifiers);
        case MouseAction::Release: return Form_MouseUp(event.button);
    }
}

void Mouse::Form_MouseMove(Point pixel) {
    InputState& input = scene_.cockpit.input;
    if (pixel == Point{input.lastMouseX, input.lastMouseY}) return;
    input.lastMouseX = pixel.x;
    input.lastMouseY = pixel.y;
    input.pointerMoveTime.set(scene_.clock.now());
    input.pointerHidden = false;

    if (input.dragActive && !scene_.cockpit.settings.customerLayout) dragTo(scene_, pixel);
    if (scene_.paint.window().width == 0) return;  // a window shrunk to nothing has no layout
    // A knob turns by this move's travel, so the pointer is placed first.
    locatePointer();
    knobs_.turnHeld(scene_, panels_.mcpPageDrawn);
}

void Mouse::Form_MouseDown(MouseButton button, Modifiers modifiers) {
    InputState& input = scene_.cockpit.input;
    locatePointer();  // the view may have moved under a resting pointer

    if (button == MouseButton::Left && panels_.elementList.SelectObject_Click(scene_)) return;
    if (panels_.mcpPageDrawn && clickMcpControl(scene_)) return;
    if (button == MouseButton::Right) {
        input.showMouseCoords = true;
        input.lastInputTime.set(scene_.clock.now());
    }
    clickSeparateGearLever(scene_);
    if (clickControlPanel(scene_, button)) return;
    if (button == MouseButton::Left) return pressLeft(modifiers);
    pressOther(button);
}

void Mouse::Form_MouseUp(MouseButton button) {
    InputState& input = scene_.cockpit.input;
    if (panels_.mcpPageDrawn) stepKnobUnderPointer(scene_);
    knobs_.letGo(input);
    input.dragActive = false;
    if (button == MouseButton::Right) input.showMouseCoords = false;
}

void Mouse::pressLeft(Modifiers modifiers) {
    InputState& input = scene_.cockpit.input;
    if (input.menuOpen) {
        input.menuClick = true;
        return;
    }
    if (modifiers == Modifiers::Ctrl) panels_.elementList.open(scene_.cockpit);
    input.dragActive = false;
}

void Mouse::pressOther(MouseButton button) {
    InputState& input = scene_.cockpit.input;
    if (scene_.cockpit.settings.lockDisplays) {
        input.selectedElement = 0;
    } else if (button != MouseButton::Right) {
        return;
    } else if (!input.dragActive) {
        beginDrag(input, elementUnderPointer(scene_));
    } else if (input.selectedElement != 0) {
        input.dragAnchorX = 0;  // the drag starts again from the next movement
    }
}

void Mouse::locatePointer() {
    InputState& input = scene_.cockpit.input;
    if (input.dragActive) return;
    const Point pointer = pointerInLayout(scene_);
    input.mouseX = pointer.x;
    input.mouseY = pointer.y;
    const Point readout = scene_.cockpit.display.controlsShown ? pointerOnPanel(scene_) : pointer;
    input.readoutX = readout.x;
    input.readoutY = readout.y;
}

}  // namespace zar
