#pragma once

namespace zar {

struct Scene;

/// The radio altitude below 2500 ft, as a number and, if wanted, as a round dial. The origin is
/// the attitude centre.
void drawRadioAltitude(Scene& scene);

}  // namespace zar
