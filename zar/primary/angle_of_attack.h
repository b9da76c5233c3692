#pragma once

namespace zar {

struct Scene;

/// The angle of attack in degrees, 0 on the ground. Also leaves the smoothed load factor, which
/// comes in the same block, for the speed tape.
double readAngleOfAttackAndLoad(Scene& scene);

/// The small dial above the attitude indicator, whose centre is the origin.
void drawAngleOfAttackDial(Scene& scene, double angleOfAttack);

}  // namespace zar
