#pragma once

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

// The installation that puts feel forces on the flight controls.

namespace zar {

struct SimSystemsData;

enum class LoadingChannel { Elevator = 1, Ailerons = 2, Rudder = 4, Tiller = 8 };

bool channelFailed(const SimSystemsData& systems, LoadingChannel channel);

/// Its state, and what the operator has to do next. `controlLoadWaitStart` is the last moment at
/// which its power was seen off.
void drawControlLoading(Scene& scene, Stamp& controlLoadWaitStart);

}  // namespace zar
