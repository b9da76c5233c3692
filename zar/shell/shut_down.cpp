// The one way out that saves. The pauses give the sibling programs, which watch the same files and
// interface words, time to notice each stage.

#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/config/element_positions.h"
#include "zar/config/settings_file.h"
#include "zar/config/state_record.h"
#include "zar/config/throttle_table.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/window_style.h"
#include "zar/platform/file_names.h"
#include "zar/shell/program.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

constexpr int kBuildNumberWord = 0x5400;
constexpr int kRemoteCommandWord = 0x5552;
constexpr int kEndAllPrograms = 99;

}  // namespace

void Program::ExitProgram() {
    ProgramState& program = cockpit_.program;
    if (!program.openglReady || std::exchange(program.exiting, true)) return;
    // A key that asks for the exit while the window is being handed over waits for the handover,
    // which would otherwise leave its command standing on the link.
    if (keyboard_) keyboard_->finish(host_.clock);

    sysVars_.SetSysVar("EngStrtHndl", 0);
    showBlankFrame();
    if (cockpit_.link.connected) {
        link_.WriteSimInt(kBuildNumberWord, 0);
        link_.fsRequest();
    }
    saveFiles();

    link_.disconnect();
    program.openglReady = false;
    host_.clock.sleep(1.3);
    if (sessionFont_ && config().exists(kFontCopy)) host_.files.remove(kFontCopy);
    if (program.companionsRunning || cockpit_.link.simVersionFlag2) takeLeaveOfCompanions();

    window_->setVisible(false);
    startSuccessors();
    if (cockpit_.settings.customerLayout) {
        mcduHolder_.close();
        endMcduClient(2);
        host_.platform.processes().stop(programFileName("mcp"), StopStyle::Force);
        host_.platform.processes().stop(programFileName("mcp"), StopStyle::Force);
    }
    EndProgram();
}

void Program::saveFiles() {
    if (!throttleTableUnread_) saveThrottleTable(config());
    if (!positionsUnread_) saveElementPositions(config());
    host_.clock.sleep(0.5);

    if (cockpit_.settings.benchmarkOff && window_->state() != WindowState::Minimised) {
        cockpit_.settings.secondaryDisplayX = nearest(window_->bounds().left);
        cockpit_.settings.secondaryDisplayY = nearest(window_->bounds().top);
    }
    SaveIni(config());
    host_.clock.sleep(0.3);
    saveWindowAndState();
}

void Program::saveWindowAndState() {
    int& displayMode = cockpit_.display.displayMode;
    if (stateRecordUnread_ || cockpit_.display.ngFmsFlag) return;
    if (window_->state() == WindowState::Minimised) return;

    if (cockpit_.settings.benchmarkOff) {
        if (displayMode > kLastLayout) displayMode = kLayoutZar;
        cockpit_.layout.windowState = window_->state();
        storeWindowBounds(*window_, cockpit_.layout.view(displayMode));
    } else {
        // Layout and window are still the benchmark's, not the operator's.
        displayMode = cockpit_.program.benchmarkSavedLayout;
    }
    saveStateRecord(config());
}

void Program::takeLeaveOfCompanions() {
    if (cockpit_.link.connected && link_.fsInitialize() && cockpit_.settings.saea) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            link_.WriteSimInt(kRemoteCommandWord, kEndAllPrograms);
            link_.fsRequest();
        }
    }
    host_.clock.sleep(5);
    link_.disconnect();
}

/// The installation's clean-up program, and the display program that the type file has asked for.
void Program::startSuccessors() {
    Processes& processes = host_.platform.processes();

    const std::string cleaner = programFileName("cleaner");
    if (!namedQvjx() && config().exists(cleaner)) processes.start(cleaner, {}, StartStyle::Hidden);

    const std::string& successor = cockpit_.aircraft.loadProgram;
    if (config().exists(successor) && !cockpit_.link.netDir.empty() &&
        !contains(lowerCase(successor), "zar.exe")) {
        processes.start(successor, {}, StartStyle::MinimisedWithoutFocus);
    }
}

void Program::endMcduClient(int times) {
    for (; times > 0; --times) {
        host_.platform.processes().stop(programFileName(kMcduClientName), StopStyle::Force);
    }
}

void Program::EndProgram() {
    host_.clock.sleep(namedQvjx() ? 2 : 1);
    if (cockpit_.settings.customerLayout) {
        endMcduClient(1);
        host_.clock.sleep(1);
    }
    phase_ = Phase::Ended;
}

}  // namespace zar
