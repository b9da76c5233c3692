#include <cstdint>

#include "zar/base/log.h"
#include "zar/data/alert_list.h"
#include "zar/data/interface_words.h"
#include "zar/frame/layout_commands.h"
#include "zar/frame/layout_view.h"
#include "zar/input/keys/actions.h"
#include "zar/link/sim_link.h"

namespace zar::keys {
namespace {

int functionKeyNumber(const KeyPress& press) { return stepsFrom(Key::F1, press.key) + 1; }

void showLayout(const KeyPress& press, int layout) {
    switchLayout(press.cockpit, press.desktop.window, layout);
}

void returnPanelToItsPlace(const KeyPress& press) {
    closePanelSetUp(press);
    press.cockpit.input.mcpZoomStep = 0;
}

}  // namespace

// Layouts

void selectLayout(const KeyPress& press) {
    Cockpit& cockpit = press.cockpit;
    if (press.layout() > kLastLayout) cockpit.display.displayMode = kLayoutZar;

    int layout = functionKeyNumber(press);
    if (cockpit.settings.customerLayout && layout > kLayoutEicas) layout = kLayoutNd;
    if (cockpit.display.controlsShown && cockpit.link.standAloneMode) layout = kLayoutZarNd;
    showLayout(press, layout);
}

// Stepping leaves the standby layout out.

void nextLayout(const KeyPress& press) {
    const DisplayState& display = press.cockpit.display;
    if (display.controlsShown && display.ngFmsFlag) return showLayout(press, kLayoutZarNd);
    showLayout(press, nextInRing(press.layout(), kLayoutZar, kLayoutNdEicas));
}

void previousLayout(const KeyPress& press) {
    if (press.cockpit.link.standAloneMode) return showLayout(press, kLayoutZarNd);
    showLayout(press, press.layout() > kLayoutZar ? press.layout() - 1 : kLayoutNdEicas);
}

void select787Arrangement(const KeyPress& press) {
    press.cockpit.display.fKeySelect = functionKeyNumber(press);
}

// The customer layout

void toggleCustomerLayout(const KeyPress& press) {
    Settings& settings = press.cockpit.settings;
    settings.customerLayout = !settings.customerLayout;
    settings.customerLayout2 = false;
}

void toggleCustomerPrimary(const KeyPress& press) {
    InputState& input = press.cockpit.input;
    returnPanelToItsPlace(press);
    input.dragScale = input.dragScale != 0 ? 0 : 1;
    input.dcpEnlarged = false;
}

void toggleEnlargedEfisPanel(const KeyPress& press) {
    returnPanelToItsPlace(press);
    press.cockpit.input.dcpEnlarged = !press.cockpit.input.dcpEnlarged;
}

// Pages

void sendPageCommand(const KeyPress& press) {
    constexpr int kPageCommands = 300;
    press.scene.link.WriteSimInt(offset::kPanelCommand, kPageCommands + functionKeyNumber(press));
}

void nextEnginePage(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.lowerEicasPage = nextInRing(display.lowerEicasPage, 0, display.enginePageCount);
}

void nextSynopticPage(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    addWithin<std::int16_t>(display.enginePageIndex, 1);
    if (display.enginePageIndex > display.enginePageCount) display.lowerEicasPage = 0;
}

void previousSynopticPage(const KeyPress& press) { --press.cockpit.display.enginePageIndex; }

void leaveSynopticPages(const KeyPress& press) {
    press.cockpit.display.enginePageIndex = kPageBeforeFirst;
    press.cockpit.display.lowerEicasPage = 0;
}

void cancelAlerts(const KeyPress& press) { cancelMessages(press.cockpit.alerts, press.now); }
void recallAlerts(const KeyPress& press) { recallMessages(press.cockpit.alerts, press.now); }

void toggleOverviewPage(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.testModeOn = !display.testModeOn;
    display.testModeTime.set(press.now);
}

// The menu

void returnToMainMenu(const KeyPress& press) { press.cockpit.input.menuPage.clear(); }

void toggleMenu(const KeyPress& press) {
    InputState& input = press.cockpit.input;
    press.scene.log.WriteLog("Esc prss menu");
    input.menuOpen = !input.menuOpen;
    if (input.menuOpen) input.menuOpenTime.set(press.now);
}

}  // namespace zar::keys
