#include "zar/data/panel_commands.h"

#include "zar/config/avionics_file.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// `value` + 1, but `first` after `last`.
int stepped(int value, int first, int last) {
    return value >= first && value < last ? value + 1 : first;
}

void pressKey(Cockpit& cockpit, Key key, Modifiers modifiers) {
    cockpit.requests.keys.push_back({key, modifiers});
}

/// 0 to 9 are the page keys of the display select panel.
void pressPageKey(Cockpit& cockpit, int page) {
    int& shown = cockpit.display.enginePageIndex;
    constexpr int kBlankPage = 8;

    if (!cockpit.aircraft.is747) {
        shown = page;
    } else if (page < kBlankPage) {
        shown = page == shown ? kBlankPage : page;
    } else {  // Its last two keys are CANCEL and RECALL.
        pressKey(cockpit, page == kBlankPage ? Key::Digit9 : Key::Digit0, Modifiers::Shift);
    }
}

void toggleMfdPage(DisplayState& display, MfdPage page) {
    display.lowerSynopticPage = 0;
    display.mfdPageSelect = display.mfdPageSelect == page ? MfdPage::Blank : page;
}

void showFuelUsed(DisplayState& display, bool shown, double now) {
    display.fuelUsedShown = shown;
    // A time that is set makes the engine display switch the readout on again.
    display.fuelUsedShownAt.clear();
    if (shown) display.fuelUsedShownAt.set(now);
}

void switchRadar(Cockpit& cockpit, bool on) {
    for (EfisState* efis : cockpit.display.everyEfis()) efis->wxrOn = on;
    if (on) cockpit.requests.loadWeatherPicture = true;
    cockpit.map.invalidateLists();
}

void stepTerrainOption(MapState& map, int& option, int first, int last) {
    option = stepped(option, first, last);
    map.invalidateTerrain();
    map.invalidateLists();
}

void toggleIsisButton(int& state) { state = state == 11 ? 10 : 11; }

void runMapCommand(Cockpit& cockpit, int code) {
    Settings& settings = cockpit.settings;
    switch (code) {
        case 70:
            for (EfisState* efis : cockpit.display.everyEfis()) efis->terrainShown = false;
            return switchRadar(cockpit, true);
        case 71: return switchRadar(cockpit, false);
        case 72: return switchRadar(cockpit, !cockpit.display.efis.wxrOn);
        case 83: return stepTerrainOption(cockpit.map, settings.terrMode, 1, 4);
        case 84: return stepTerrainOption(cockpit.map, settings.terrColour, 0, 2);
        case 85: return stepTerrainOption(cockpit.map, settings.terrSize, 0, 3);
    }
}

void runPageCommand(Cockpit& cockpit, int code, double now) {
    DisplayState& display = cockpit.display;
    int& synoptic = display.lowerSynopticPage;
    switch (code) {
        case 321: pressKey(cockpit, Key::PageUp, Modifiers::Ctrl); break;
        case 322: pressKey(cockpit, Key::PageDown, Modifiers::Ctrl); break;
        case 341: toggleMfdPage(display, MfdPage::Engine); break;
        case 342: toggleMfdPage(display, MfdPage::Status); break;
        case 411: showFuelUsed(display, !display.fuelUsedShown, now); break;
        case 412: showFuelUsed(display, true, now); break;
        case 450: synoptic = synoptic > 0 ? synoptic - 1 : 20; break;
        case 451: ++synoptic; break;
        case 452: synoptic = 0; break;
        case 453: synoptic = 9; break;
        case 610: display.lowerDisplaySource = LowerDisplay::Nd; break;
        case 611: display.lowerDisplaySource = LowerDisplay::EnginePage; break;
        case 612: display.lowerDisplaySource = LowerDisplay::UpperEicas; break;
    }
    if (within(code, 600, 604)) display.selectedSubItem = code - 599;
    if (within(code, 620, 624)) display.selectedSubItem2 = code - 619;
}

void runStandbyCommand(DisplayState& display, int code, double now) {
    switch (code) {
        case 62: display.trimKeyValue.press(now); break;
        case 360: display.stbyRmiSel1 = NeedleSource::Adf; break;
        case 361: display.stbyRmiSel1 = NeedleSource::Vor; break;
        case 362: display.stbyRmiSel1 = NeedleSource::Off; break;
        case 363: display.stbyRmiSel2 = NeedleSource::Adf; break;
        case 364: display.stbyRmiSel2 = NeedleSource::Vor; break;
        case 365: display.stbyRmiSel2 = NeedleSource::Off; break;
        case 395: display.isisStd = !display.isisStd; break;
        case 408: toggleIsisButton(display.isisAppMode); break;
        case 409: toggleIsisButton(display.isisBaroUnit); break;
        case 410: display.isisAttReset = true; break;
    }
}

void runGeneralCommand(const Cycle& cycle, int code) {
    Cockpit& cockpit = cycle.cockpit;
    bool& pathVector = cockpit.display.captainSide ? cockpit.autopilot.fpvSwitchCapt
                                                   : cockpit.autopilot.fpvSwitchFo;
    switch (code) {
        case 14: pathVector = !pathVector; break;
        case 60:
            cockpit.display.testModeOn = true;
            cockpit.display.testModeTime.set(cycle.now);
            break;
        case 61: cockpit.display.testModeOn = false; break;
        case 386:
        case 387: cockpit.alerts.warningTestRequest = true; break;
        case 396:
            cockpit.alerts.pullUpShown = true;
            cockpit.alerts.pullUpSince.set(cycle.now);
            break;
        case 399: DoAvionicsBin({cockpit, cycle.files, cycle.log}, false); break;
    }
}

void runRadarCommand(MapState& map, int code) {
    if (within(code, 20001, 20005)) map.wxrRemoteMode = code - 20000;
    if (within(code, 21001, 21999)) map.wxrRemoteTilt = nearest((code - 21300) / 15.0);
}

}  // namespace

void runPanelCommand(const Cycle& cycle, int code) {
    Cockpit& cockpit = cycle.cockpit;
    if (within(code, 20001, 21999)) return runRadarCommand(cockpit.map, code);
    if (within(code % 1000, 301, 310)) return pressPageKey(cockpit, code % 1000 - 301);

    runMapCommand(cockpit, code);
    runPageCommand(cockpit, code, cycle.now);
    runStandbyCommand(cockpit.display, code, cycle.now);
    runGeneralCommand(cycle, code);
}

}  // namespace zar
