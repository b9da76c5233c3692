#include "zar/frame/layout_commands.h"

#include "zar/frame/window_style.h"

namespace zar {

void switchLayout(Cockpit& cockpit, Window& window, int displayMode) {
    storeWindowBounds(window, cockpit.layout.view(cockpit.display.displayMode));
    cockpit.display.displayMode = displayMode;
    restoreWindowBounds(window, cockpit.layout.view(displayMode));
}

void BNext_Click(Cockpit& cockpit, Window& window) {
    const int current = cockpit.display.displayMode;
    switchLayout(cockpit, window, current < kLastLayout ? current + 1 : 1);
}

void BQual_Click(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    settings.qualityHi = !settings.qualityHi;
    settings.fontLineSmoothOff = !settings.qualityHi;
    ProgramState& program = cockpit.program;
    program.lineSmoothing = program.blending = program.textBlending = settings.qualityHi;
    cockpit.requests.relist = true;
    cockpit.map.invalidateLists();
}

}  // namespace zar
