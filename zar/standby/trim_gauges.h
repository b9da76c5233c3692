#pragma once

#include "zar/standby/flaps_gauge.h"

namespace zar {

/// The trim column that stands beside the flaps gauge, and hides when that does.
void crtTrimGauge(Scene& scene, GaugeMemory& memory, const Mount& mount, GaugePlacement placement);

/// The small trim scale of the upper EICAS, whose block has the current origin.
void crtStabTrim(Scene& scene);

}  // namespace zar
