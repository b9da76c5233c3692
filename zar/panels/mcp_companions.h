#pragma once

#include "zar/draw/scene.h"
#include "zar/panels/mcdu_holder.h"
#include "zar/platform/platform.h"
#include "zar/state/stamp.h"

namespace zar {

/// Starts the programs that sit beside the graphical mode control panel, each once in a run.
class McpCompanions {
public:
    /// Due after every frame that drew the panel.
    void poll(Scene& scene, Platform& platform, McduHolder& holder);

private:
    bool mcpProgramStarted_ = false;
    bool mcduClientStarted_ = false;
    Stamp mcduRecheckTime_;
};

}  // namespace zar
