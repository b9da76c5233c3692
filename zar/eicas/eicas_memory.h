#pragma once

#include "zar/eicas/classic_gauges.h"
#include "zar/eicas/dials.h"
#include "zar/eicas/engine_lights.h"
#include "zar/eicas/status_page.h"
#include "zar/eicas/surface_check.h"
#include "zar/eicas/synoptic/synoptic_pages.h"
#include "zar/eicas/tape_column.h"
#include "zar/eicas/upper_block.h"

namespace zar {

/// What the engine and alerting displays remember from frame to frame.
struct EicasMemory {
    EngineDialMemory dials;
    EngineLightsMemory lights;
    ClassicGaugeMemory gauges;
    StatusPageMemory status;
    EngineTapeMemory tapes;
    UpperBlockMemory upperBlock;
    ControlTest controlTest;
    SynopticMemory synoptics;
};

}  // namespace zar
