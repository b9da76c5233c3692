#pragma once

namespace zar {

struct Scene;
struct SphereMemory;
struct StandbyMemory;

/// The standby instruments, each where the operator has put it. Moving the horizon moves them all,
/// and it leaves the matrix moved to the horizon.
void crtStandby(Scene& scene, StandbyMemory& memory, SphereMemory& sphere);

}  // namespace zar
