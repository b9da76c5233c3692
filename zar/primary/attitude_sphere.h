#pragma once

namespace zar {

struct Scene;

struct SphereMemory {
    /// Degrees. The gyro starts toppled and erects itself.
    double spherePitch = -45;
    double sphereBank = -45;
    /// Of the deviation bars, drawing units.
    double sphereGsOffset = 0;
    double sphereLocOffset = 0;
};

/// The electromechanical gyro horizon, about 100 in radius, around the current origin. The ball
/// reaches beyond its case, so the caller clips it; the clip is reset on return.
void CoolHorizon(Scene& scene, SphereMemory& memory);

}  // namespace zar
