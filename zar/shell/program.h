#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "zar/data/data_cycle.h"
#include "zar/data/system_variables.h"
#include "zar/frame/frame_composer.h"
#include "zar/input/keyboard.h"
#include "zar/input/mouse.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/panels/mcdu_holder.h"
#include "zar/panels/mcp_companions.h"
#include "zar/shell/companions.h"
#include "zar/shell/frame_pacer.h"
#include "zar/shell/host.h"
#include "zar/shell/self_update.h"
#include "zar/state/cockpit.h"

namespace zar {

/// The copy of the display font's file that a start keeps until its exit.
constexpr std::string_view kFontCopy = "zar.qvt";

/// Everything from `main` on: the update copy's work, or else the program, once in a run folder.
void runProgram(const Host& host);

/// One copy of the program. It owns all that there is, and moves on a step at a time.
class Program {
public:
    enum class Phase { Starting, Loaded, Running, Ended };

    explicit Program(Host host);
    Program(const Program&) = delete;

    /// One pass of the main loop: the waiting events, then a frame or the next stage of the start.
    void step();

    Phase phase() const { return phase_; }
    Cockpit& cockpit() { return cockpit_; }
    Scene& scene() { return scene_; }

private:
    // start_up.cpp
    void Form_Load();
    bool mayStart();
    void showSplash();
    void beginLog();
    bool loadMainWindow();
    void awaitSetup();
    void SetupOpengl();
    bool createContext();
    void CheckFont();
    void rebuildFont();
    void showBlankFrame();
    void placeWindow();
    void mainProc();
    void FatalError(std::string_view text);

    // program.cpp
    void dispatchEvents();
    void handle(const CloseEvent& event);
    void handle(const ResizeEvent& event);
    void handle(const KeyEvent& event);
    void handle(const CharacterEvent& event);
    void handle(const MouseEvent& event);
    void Form_Resize();
    void runWhenDue();
    void runFrame();
    void carryOutCommands();
    void rebuildWhatIsStale();
    void updateWindow();
    void FrameCounter_Timer();

    // shut_down.cpp
    void ExitProgram();
    void saveFiles();
    void saveWindowAndState();
    void takeLeaveOfCompanions();
    void startSuccessors();
    void endMcduClient(int times);
    void EndProgram();

    PanelMemory& panels() { return frame_->displays().memory.panels; }
    ConfigContext config() { return {cockpit_, host_.files, log_}; }
    /// The name under which a variant of the program is installed that skips some courtesies.
    bool namedQvjx() const { return host_.programName() == "qvjx"; }

    Host host_;
    Phase phase_ = Phase::Starting;
    Cockpit cockpit_;
    Log log_;
    NavigationData navData_;

    std::unique_ptr<Library> linkLibrary_;
    SimLink link_;
    SystemVariables sysVars_;
    DataCycle dataCycle_;

    // Each of these needs those before it for as long as it lives.
    std::unique_ptr<Splash> splash_;
    std::unique_ptr<Window> window_;
    McduHolder mcduHolder_;
    std::unique_ptr<GlContext> glContext_;
    Painter paint_;
    Scene scene_;
    std::optional<FrameComposer> frame_;
    std::optional<Keyboard> keyboard_;
    std::optional<Mouse> mouse_;

    SelfUpdate selfUpdate_;
    Companions companions_;
    McpCompanions mcpCompanions_;
    FramePacer pacer_;

    Stamp lastCount_;
    int framesCounted_ = 0;
    /// From a start without a state record until the operator first acts.
    bool viewsFollowScreen_ = false;
    /// The state record could not be read at the start, so this run's must not replace it.
    bool stateRecordUnread_ = false;
    /// The same for the element positions and the throttle table.
    bool positionsUnread_ = false;
    bool throttleTableUnread_ = false;
    /// The font file that the set-up took in place of the built-in face; empty when it took none.
    std::string fontFile_;
    /// The set-up looked for a font file, so the exit clears away the copy that a start leaves.
    bool sessionFont_ = false;
    struct WindowShape {
        WindowState state = WindowState::Normal;
        PixelSize size;
        bool operator==(const WindowShape&) const = default;
    };
    /// What the set-up sized the window to, until the first frame.
    std::optional<WindowShape> sizedBySetup_;
    Watched<std::string> caption_;
    Watched<bool> pointerHidden_;
    /// The mouse buttons pressed while the prompt was open; their release is the prompt's too.
    std::uint8_t buttonsTakenByPrompt_ = 0;
};

}  // namespace zar
