#pragma once

#include "zar/draw/scene.h"
#include "zar/state/input_state.h"

namespace zar {

/// Turns the knobs of the graphical panels while the mouse holds them.
class Knobs {
public:
    /// By the way from where each was last turned to `mouseX` and `mouseY`. A knob that is not
    /// `shown` only follows the pointer: what it travels unseen is never turned, then or later.
    void turnHeld(Scene& scene, bool shown);
    void letGo(InputState& input);

private:
    void turn(Scene& scene, std::string_view name, Point travel);
    /// `steps` cut down to whole ones. The rest is kept, so that a slow turn adds up.
    double notched(double steps, double lowest, double highest);

    double partOfStep_ = 0;
};

/// A release beside a knob's centre steps it towards that side, and one on its centre pushes it.
void stepKnobUnderPointer(Scene& scene);

}  // namespace zar
