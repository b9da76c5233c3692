#pragma once

#include "zar/draw/scene.h"
#include "zar/input/mouse/knobs.h"
#include "zar/panels/panel_memory.h"
#include "zar/platform/events.h"

namespace zar {

/// The mouse in the main window: it works the panels and the menu, and arranges the screen.
class Mouse {
public:
    Mouse(Scene& scene, PanelMemory& panels) : scene_(scene), panels_(panels) {}

    void handle(const MouseEvent& event);

private:
    void Form_MouseMove(Point pixel);
    void Form_MouseDown(MouseButton button, Modifiers modifiers);
    void Form_MouseUp(MouseButton button);
    void pressLeft(Modifiers modifiers);
    void pressOther(MouseButton button);
    /// Brings `mouseX` and `mouseY` up to date, unless a drag holds them.
    void locatePointer();

    Scene& scene_;
    PanelMemory& panels_;
    Knobs knobs_;
};

}  // namespace zar
