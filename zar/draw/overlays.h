#pragma once

#include <string_view>

#include "zar/draw/scene.h"

namespace zar {

/// Width over height of the main window, frame included, or of its client area while that is not
/// known. The overlays that stand a fixed distance below the middle are placed by it.
double windowShape(const Scene& scene);

enum class DimmedDisplay { Zar, Nd, UpperEicas, LowerEicas };

/// Darkens the display around the current origin as far as its dimmer knob is turned down.
void DoDimmer(Scene& scene, DimmedDisplay display);

enum class SelectBox { Always, AfterRecentInput };

/// The amber frame round an element that can be moved.
void glSelectBox(Scene& scene, Point centre, double halfSide, std::string_view caption,
                 SelectBox shown = SelectBox::AfterRecentInput);

/// Night lighting on the glass of a round standby instrument; a scale of 1 fits a radius of 38.
void EffectInstrRound(Scene& scene, Point centre, double scale);

/// Night lighting of a round instrument of the classic panel, while the cockpit lights that panel;
/// a scale of 1 fits a radius of 39.
void EffectInstrRound76(Scene& scene, Point centre, double scale);

}  // namespace zar
