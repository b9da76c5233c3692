#pragma once

#include "zar/draw/scene.h"

// What the setting `ShowControls` puts beside the engines, in place of the alert list.

namespace zar {

class AdvisoryText;

/// The control wheel and the rudder on their scales.
void drawControlPositions(Scene& scene);

/// Type, clock, temperatures, radios, trim, speed brake, pitot heat, brakes and cabin signs, and
/// above the display the simulator's own message.
void drawInformationLines(Scene& scene, AdvisoryText& advisory);

}  // namespace zar
