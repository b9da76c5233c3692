#pragma once

namespace zar {

struct NavReceiver;
struct Scene;

/// Names the approach above the attitude indicator: the CDU's runway once it is near, else the
/// ILS that `receiver` is tuned to. The origin is the attitude centre.
void drawApproachReference(Scene& scene, const NavReceiver& receiver);

}  // namespace zar
