#include "zar/base/log.h"
#include "zar/config/settings_file.h"
#include "zar/config/settings_keys.h"
#include "zar/frame/window_style.h"
#include "zar/input/keys/actions.h"
#include "zar/input/keys/window_announcement.h"
#include "zar/panels/dialogs.h"
#include "zar/panels/mcdu_holder.h"
#include "zar/platform/file_names.h"
#include "zar/state/customer.h"

namespace zar::keys {
namespace {

/// In twips.
WindowTwips mcduBounds(const Settings& settings, double top) {
    return {McduHolder::kUsualLeft, top, settings.mcduW, settings.mcduH};
}

}  // namespace

// The main window

void toggleTitleBar(const KeyPress& press) {
    ToggleTitleBar(press.desktop.window, press.cockpit.settings);
}

void toggleBorder(const KeyPress& press) {
    ToggleFrame(press.desktop.window, press.cockpit.settings);
}

void maximiseWindow(const KeyPress& press) {
    press.desktop.window.setState(WindowState::Maximised);
}

void toggleTopmost(const KeyPress& press) {
    Settings& settings = press.cockpit.settings;
    const LayoutState& layout = press.cockpit.layout;
    settings.topmost = !settings.topmost;
    SetTopMost(press.desktop.window, settings, settings.topmost);

    if (layout.windowState == WindowState::Maximised) return maximiseWindow(press);
    restoreWindowBounds(press.desktop.window, layout.view(press.layout()));
}

void announceWindow(const KeyPress& press) {
    press.announcement.start(press.scene.link, press.desktop.window.nativeHandle(), press.now);
}

// The MCDU client's window

void raiseMcduWindow(const KeyPress& press) { press.mcduHolder.SetArincTopmost(press.scene.log); }

void placeMcduWindow(const KeyPress& press) {
    if (Window* window = press.mcduHolder.window()) {
        window->setBounds(mcduBounds(press.cockpit.settings, 3300));
    }
}

void showMcduWindow(const KeyPress& press) {
    if (Window* window = press.mcduHolder.window()) {
        window->setVisible(true);
        window->setState(WindowState::Normal);
        window->setBounds(mcduBounds(press.cockpit.settings, 4300));
    }
}

void minimiseMcduWindow(const KeyPress& press) {
    if (Window* window = press.mcduHolder.window()) window->setState(WindowState::Minimised);
}

void stopMcduClient(const KeyPress& press) {
    press.desktop.platform.processes().stop(programFileName(kMcduClientName), StopStyle::Force);
}

// The keyboard's lights

void clearWarningLights(const KeyPress& press) {
    if (!press.cockpit.settings.keyboardLights) return;
    press.cockpit.requests.capsLockLight = false;
    clearCautionLight(press);
}

void clearCautionLight(const KeyPress& press) { press.cockpit.requests.scrollLockLight = false; }

// The program

void askForSetting(const KeyPress& press) {
    Dialogs& dialogs = press.dialogs;
    dialogs.ask("Parameter Name", [&dialogs, config = press.config()](const std::string& name) {
        dialogs.ask("Parameter Value",
                    [config, name](const std::string& value) { DoIniStuff(config, name, value); });
    });
}

void reloadSettings(const KeyPress& press) {
    DoIni(press.config());
    press.cockpit.requests.relist = true;
}

/// The variant that is installed as "qvjx" leaves the computer running. A stray value in the
/// remote key word must never shut the computer down, so from there the key only goes on to quit.
void powerOff(const KeyPress& press) {
    Platform& platform = press.desktop.platform;
    if (platform.invocation().programName == "qvjx") {
        press.cockpit.requests.exit = true;
    } else if (!press.remote) {
        platform.shutDownComputer(Shutdown::PowerOff);
    }
}

void quit(const KeyPress& press) {
    if (press.cockpit.requests.exit) return;
    press.scene.log.WriteLog("Q key");
    press.cockpit.requests.exit = true;
}

}  // namespace zar::keys
