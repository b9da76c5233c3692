// From the start of the process to the first frame.

#include "zar/base/text.h"
#include "zar/base/version.h"
#include "zar/config/element_positions.h"
#include "zar/config/settings_file.h"
#include "zar/config/state_record.h"
#include "zar/config/throttle_table.h"
#include "zar/frame/layout_defaults.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/window_style.h"
#include "zar/platform/file_names.h"
#include "zar/shell/installation.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

/// The splash stands this long, while the sibling programs that were started with us come up.
constexpr double kSecondsBeforeSetup = 3;

constexpr std::string_view describe(Acceleration format) {
    if (format.generic) {
        return format.genericAccelerated ? "Partial MCD Acceleration" : "Emulated, No Acceleration";
    }
    return format.genericAccelerated ? "Unknown Mode" : "Full ICD Acceleration";
}

/// A window maximises on the monitor that it lies on, so it goes well inside that one first.
void moveToMonitor(Window& window, const Settings& settings, bool toBeMaximised) {
    constexpr double kWellInside = 1300;  // twips
    const auto inside = [&](double edge) {
        return toBeMaximised ? edge + kWellInside : edge * 1.01;
    };

    WindowTwips bounds = window.bounds();
    bounds.left = inside(settings.secondaryDisplayX);
    bounds.top = inside(settings.secondaryDisplayY);
    window.setBounds(bounds);
}

}  // namespace

void Program::Form_Load() {
    phase_ = Phase::Ended;
    log_.WriteLog("s1");
    log_.WriteLog("s1e");
    if (!mayStart()) return;

    cockpit_.program.commandLine = lowerCase(host_.platform.invocation().commandLine);
    log_.hold();
    readNavaidDatabase(navData_, config());
    showSplash();
    linkLibrary_ = host_.platform.loadLibrary(libraryFileName(kProgramBaseName));
    positionsUnread_ = !readElementPositions(config());
    restoreSettingsFile(config());
    beginLog();

    log_.WriteLog("Loading Main");
    if (!loadMainWindow()) return FatalError("Could not open the window!");
    window_->setVisible(true);
    log_.WriteLog("Load Done");
    phase_ = Phase::Loaded;
}

bool Program::mayStart() {
    if (selfUpdate_.applyAtStart()) return false;

    provideSysVarFile(config());
    const auto refusal = checkInstallation(config());
    if (refusal) host_.platform.showError(refusal->caption, refusal->text);
    return !refusal;
}

void Program::showSplash() {
    if (contains(cockpit_.program.commandLine, "/silent")) return;
    splash_ = host_.platform.createSplash();
    if (!splash_) return;

    const std::string& cycle = cockpit_.map.navDataCycleText;
    splash_->setLines({join(kProgramTitle, " - Build", std::to_string(kBuildNumber)),
                       cycle.empty() ? "" : "Navdata " + cycle});
}

void Program::beginLog() {
    constexpr int kDateLength = 10;
    log_.beginAfresh({"Program Start #############################################",
                      join("date:", leftOf(dateTimeText(host_.clock.localTime()), kDateLength))});
    cockpit_.program.startupTime.set(host_.clock.now());
}

bool Program::loadMainWindow() {
    window_ = host_.platform.createWindow(WindowRole::Main);
    if (!window_) return false;

    throttleTableUnread_ = !readThrottleTable(config());
    log_.WriteLog("Main T-L-H");
    // Until the set-up places it, the window is a thin strip in the top left corner.
    constexpr double kStripHeight = 50;  // twips
    window_->setBounds({0, 0, window_->bounds().width, kStripHeight});
    for (const char* marker : {"Init Vars", "Main Loaded"}) log_.WriteLog(marker);

    readStartSettings(config());
    const Settings& settings = cockpit_.settings;
    if (settings.customerLayout) endMcduClient(4);
    if (settings.topmost) SetTopMost(*window_, settings, true);
    window_->setCaption(settings.windowCaption);
    return true;
}

void Program::awaitSetup() {
    constexpr int kNapMs = 50;
    if (cockpit_.program.startupTime.within(kSecondsBeforeSetup, host_.clock.now())) {
        return host_.platform.waitForEvent(kNapMs);
    }
    log_.WriteLog("setting up OpenGL");
    SetupOpengl();
}

void Program::SetupOpengl() {
    log_.WriteLog("oglsu");
    cockpit_.display.displayMode = kLayoutZar;
    if (!createContext()) return;
    for (const char* marker : {"oglcurr", "oglview", "oglenable", "doini"}) log_.WriteLog(marker);

    DoIni(config());
    CheckFont();
    window_->setTitleBar(cockpit_.settings.titleBar);
    window_->setSizingBorder(!cockpit_.settings.noFrameActive);

    const StateRecord record = restoreStateRecord(config());
    stateRecordUnread_ = record == StateRecord::Unreadable;
    viewsFollowScreen_ = record != StateRecord::Restored;
    if (viewsFollowScreen_) arrangeFirstStart(cockpit_);

    // Polygons are smoothed from the start only in the high quality; the quality button leaves
    // them as they are, and only the menu switches them later.
    const Settings& settings = cockpit_.settings;
    ProgramState& program = cockpit_.program;
    program.lineSmoothing = program.blending = program.textBlending = settings.qualityHi;
    program.polygonSmoothing = settings.qualityHi && settings.polygonSmooth;

    showBlankFrame();
    showBlankFrame();
    log_.WriteLog("first buffer");
    Form_Resize();
    placeWindow();
    Form_Resize();
    sizedBySetup_ = {window_->state(), window_->clientSize()};

    cockpit_.program.openglReady = true;
    splash_.reset();
    log_.WriteLog("starting mainproc");
    mainProc();
}

bool Program::createContext() {
    GlCreation created = window_->createGlContext();
    glContext_ = std::move(created.context);
    if (!glContext_) {
        FatalError(created.failure == GlFailure::NoPixelFormat
                       ? "Could not retrieve pixel format!"
                       : "Could not create an OpenGL context!");
        return false;
    }
    cockpit_.program.openGlModeText = describe(glContext_->acceleration());
    return true;
}

/// A font file in the run folder takes the place of the built-in face; one that is refused leaves
/// the built-in face in use. The program's own file comes first, then "zar.qvt", the copy of it
/// that a start keeps until its exit, where the variant installed as "qvjx" is given its font.
void Program::CheckFont() {
    // A run-data file at the root of the drive goes at every start.
    constexpr std::string_view kRunData = "c:\\rundata.dat";
    if (config().exists(kRunData)) host_.files.remove(kRunData);

    cockpit_.requests.relist = true;
    auto ownFont = namedQvjx() ? std::nullopt : config().read("qvbjx.ttf");
    if (!ownFont) ownFont = config().read(kFontCopy);
    if (!ownFont) {
        paint_.CreateOutlineFont();
        return log_.WriteLog("font installed");
    }

    sessionFont_ = true;
    log_.WriteLog("font not installed");
    log_.WriteLog("adding font");
    const bool loaded = paint_.CreateOutlineFont(*ownFont);
    log_.WriteLog(join("font result ", loaded ? "1" : "0"));
    if (loaded) {
        fontFile_ = *ownFont;
        return log_.WriteLog("font loaded OK");
    }
    log_.WriteLog("font NOT loaded OK");
    log_.WriteLog(join("font ", cockpit_.settings.fontName));
}

/// The face that the set-up chose, in the quality now set, without a word in the log.
void Program::rebuildFont() { paint_.CreateOutlineFont(fontFile_); }

void Program::showBlankFrame() {
    paint_.beginFrame();
    paint_.endFrame();
    glContext_->swapBuffers();
}

void Program::placeWindow() {
    constexpr double kSecondsToMove = 0.3;
    const LayoutState& layout = cockpit_.layout;

    if (cockpit_.settings.secondaryDisplayX != 0) {
        moveToMonitor(*window_, cockpit_.settings, layout.windowState == WindowState::Maximised);
        host_.clock.sleep(kSecondsToMove);
    }
    restoreWindow(*window_, layout, cockpit_.display.displayMode);
}

void Program::mainProc() {
    cockpit_.link.linkOpened = link_.fsInitializeEx(cockpit_.link.linkTimeout);
    frame_.emplace(scene_, Desktop{host_.platform, *window_});
    keyboard_.emplace(KeyTargets{scene_, Desktop{host_.platform, *window_}, mcduHolder_,
                                 frame_->dialogs(),
                                 frame_->displays().memory.eicas.upperBlock.advisory});
    mouse_.emplace(scene_, panels());
    frame_->startBenchmark();
    lastCount_.set(host_.clock.now());
    phase_ = Phase::Running;
}

void Program::FatalError(std::string_view text) {
    splash_.reset();
    host_.platform.showError(join("Fatal Error In ", kProgramTitle), join("Fatal Error: ", text));
    phase_ = Phase::Ended;
}

}  // namespace zar
