#include "zar/shell/program.h"

#include <utility>

#include "zar/artwork/artwork.h"
#include "zar/frame/layout_defaults.h"
#include "zar/nd/map_layers.h"
#include "zar/platform/folder_lock.h"

namespace zar {

void runProgram(const Host& host) {
    if (isUpdateCopy(host)) return installUpdateCopy(host);

    const auto lock = lockFolder(host.platform.invocation().folder);
    if (!lock) return;

    const auto program = std::make_unique<Program>(host);
    while (program->phase() != Program::Phase::Ended) program->step();
}

Program::Program(Host host)
    : host_(std::move(host)),
      log_(host_.files, host_.clock, cockpit_.settings.logEnabled, host_.logFileName()),
      link_([this](const char* name) { return linkLibrary_ ? linkLibrary_->find(name) : nullptr; },
            host_.clock, log_),
      sysVars_(link_, log_),
      dataCycle_({cockpit_, link_, sysVars_, navData_, host_.clock, host_.files, log_}),
      mcduHolder_(host_.platform, cockpit_.settings),
      paint_(cockpit_, log_),
      scene_{.cockpit = cockpit_,
             .paint = paint_,
             .link = link_,
             .sysVars = sysVars_,
             .navData = navData_,
             .clock = host_.clock,
             .files = host_.files,
             .log = log_},
      selfUpdate_(host_, log_) {}

void Program::step() {
    dispatchEvents();
    switch (phase_) {
        case Phase::Starting: return Form_Load();
        case Phase::Loaded: return awaitSetup();
        case Phase::Running: return runWhenDue();
        case Phase::Ended: return;
    }
}

void Program::dispatchEvents() {
    while (phase_ != Phase::Ended) {
        const auto event = host_.platform.pollEvent();
        if (!event) return;
        std::visit([this](const auto& kind) { handle(kind); }, *event);
    }
}

/// Closing either window ends the program. Before the set-up there is nothing to save.
void Program::handle(const CloseEvent& event) {
    // The holder goes at once, not after the pauses of the exit.
    if (event.window == WindowRole::McduHolder) mcduHolder_.hide();
    if (phase_ == Phase::Running) ExitProgram();
    phase_ = Phase::Ended;
}

/// The set-up sizes the window itself, so the news of that resizing, which comes after it, brings
/// nothing new. Before the set-up there is nothing to size, but the log notes the change.
void Program::handle(const ResizeEvent& event) {
    if (event.window != WindowRole::Main) return;
    if (!glContext_) return log_.WriteLog("Main SetSize");
    if (std::exchange(sizedBySetup_, {}) == WindowShape{window_->state(), window_->clientSize()}) {
        return;
    }
    Form_Resize();
}

void Program::handle(const KeyEvent& event) {
    if (event.window == WindowRole::McduHolder) {
        return mcduHolder_.Form_KeyDown(event.key, event.modifiers);
    }
    if (phase_ != Phase::Running) return;
    viewsFollowScreen_ = false;
    keyboard_->Form_KeyDown(event.key, event.modifiers);
}

void Program::handle(const CharacterEvent& event) {
    if (event.window == WindowRole::McduHolder) return mcduHolder_.Form_KeyPress();
    if (phase_ == Phase::Running) frame_->dialogs().type(event.character);
}

void Program::handle(const MouseEvent& event) {
    if (event.window == WindowRole::McduHolder) {
        if (event.action == MouseAction::Release) mcduHolder_.Form_Click();
        return;
    }
    if (phase_ != Phase::Running) return;
    if (event.action == MouseAction::Press) viewsFollowScreen_ = false;

    // The prompt has the pointer to itself, and a click meanwhile is lost whole. A button held
    // from before it opened may still be let go. A later press of a button shows that its release
    // went astray, and the release that follows is that press's own.
    const auto button = static_cast<std::uint8_t>(event.button);
    const bool prompting = frame_->dialogs().prompting();
    if (event.action == MouseAction::Press && !prompting) {
        buttonsTakenByPrompt_ &= static_cast<std::uint8_t>(~button);
    }
    if (event.action == MouseAction::Release) {
        if (buttonsTakenByPrompt_ & button) {
            buttonsTakenByPrompt_ &= static_cast<std::uint8_t>(~button);
            return;
        }
    } else if (prompting) {
        if (event.action == MouseAction::Press) buttonsTakenByPrompt_ |= button;
        return;
    }
    mouse_->handle(event);
}

void Program::Form_Resize() {
    const WindowState state = window_->state();
    if (cockpit_.settings.stretchYAxis <= 0) cockpit_.settings.stretchYAxis = 1;
    // A minimised window draws nothing, and its restoring brings the size back.
    if (state == WindowState::Minimised) return log_.WriteLog("Main SetSize");

    const PixelSize size = window_->clientSize();
    paint_.resize(size.width, size.height);
    cockpit_.program.windowMaximised = state == WindowState::Maximised;
    if (viewsFollowScreen_ && cockpit_.program.windowMaximised) fitViewsToScreen(cockpit_, size);
    log_.WriteLog("Main SetSize");
}

void Program::runWhenDue() {
    constexpr int kMinimisedNapMs = 200;
    const Clock& clock = host_.clock;
    const std::int64_t start = clock.milliseconds();

    carryOutCommands();
    if (phase_ != Phase::Running) return;
    if (window_->state() == WindowState::Minimised) {
        return host_.platform.waitForEvent(kMinimisedNapMs);
    }
    if (const int wait = pacer_.waitLeft(start)) return host_.platform.waitForEvent(wait);

    runFrame();
    if (cockpit_.settings.useTimer) {
        pacer_.RunTimer_Timer(clock.milliseconds(), cockpit_.settings.useTimerFPS);
    }
}

void Program::runFrame() {
    sizedBySetup_.reset();
    dataCycle_.ShowData();
    carryOutCommands();
    if (phase_ != Phase::Running) return;

    updateWindow();
    frame_->prepare();
    rebuildWhatIsStale();
    frame_->myForm_Paint();
    glContext_->swapBuffers();

    ++framesCounted_;
    FrameCounter_Timer();
    if (panels().mcpPageDrawn) mcpCompanions_.poll(scene_, host_.platform, mcduHolder_);
    companions_.poll(config(), host_.platform.processes(), host_.clock.now());
    // An update that took over while the window is being handed over would leave the handover's
    // command standing on the link, so it waits for the handover to end.
    if (!keyboard_->busy() && selfUpdate_.poll()) phase_ = Phase::Ended;
}

/// The requests that reach beyond the picture.
void Program::carryOutCommands() {
    Requests& requests = cockpit_.requests;
    Platform& platform = host_.platform;

    keyboard_->update();
    if (const auto on = std::exchange(requests.capsLockLight, {})) {
        platform.setLight(LockLight::CapsLock, *on);
    }
    if (const auto on = std::exchange(requests.scrollLockLight, {})) {
        platform.setLight(LockLight::ScrollLock, *on);
    }
    if (std::exchange(requests.powerOff, false)) platform.shutDownComputer(Shutdown::PowerOff);
    if (requests.exit) ExitProgram();
}

void Program::rebuildWhatIsStale() {
    Requests& requests = cockpit_.requests;
    if (std::exchange(requests.rebuildFont, false)) rebuildFont();
    if (std::exchange(requests.relist, false)) Relist(paint_, cockpit_);
    if (std::exchange(requests.rebuildControls, false)) crtControls(scene_, panels().controls);
    if (std::exchange(requests.loadNavaids, false)) LoadNavaids(scene_);
    if (std::exchange(requests.loadPlan, false)) LoadPlan(scene_);
    if (std::exchange(requests.loadWeatherPicture, false)) {
        LoadWeatherPicture(navData_.weather, config());
    }
}

void Program::updateWindow() {
    cockpit_.program.windowMaximised = window_->state() == WindowState::Maximised;
    const WindowTwips outer = window_->bounds();
    cockpit_.program.windowOuterAspect = outer.height > 0 ? outer.width / outer.height : 0;
    if (caption_.changed(cockpit_.settings.windowCaption)) window_->setCaption(caption_.last());
    if (pointerHidden_.changed(cockpit_.input.pointerHidden)) {
        window_->setPointerVisible(!pointerHidden_.last());
    }
}

void Program::FrameCounter_Timer() {
    const double now = host_.clock.now();
    const double seconds = lastCount_.age(now);
    if (!lastCount_.due(cockpit_.settings.useTimer ? 1 : 2, now)) return;
    dataCycle_.FrameCounter_Timer(std::exchange(framesCounted_, 0), seconds);
}

}  // namespace zar
