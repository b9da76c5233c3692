#pragma once

#include "zar/draw/scene.h"

namespace zar {

struct NdMemory;

/// Takes this side's inertial reference and, without a simulator, the heading knob.
void selectNdSources(Cockpit& cockpit);

/// Learns from the CDU program where to centre the plan view, and tells it whether that is shown.
void exchangePlanCentre(Scene& scene, NdMemory& memory);

/// The navigation display round `centre`, in the mode that is selected on this side.
void crtNDMainProc(Scene& scene, NdMemory& memory, Point centre);

}  // namespace zar
