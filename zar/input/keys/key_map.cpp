#include "zar/input/keys/key_map.h"

#include "zar/frame/layout_view.h"
#include "zar/input/keys/actions.h"
#include "zar/panels/control_panel.h"

namespace zar {
namespace {

using namespace keys;
using enum Then;
using K = Key;
using M = Modifiers;
using D = DisplayState;
using S = Settings;

// Keys and modifiers

constexpr KeySet kEveryKey = KeySet::range(Key{0}, Key{255});
constexpr KeySet kArrows = KeySet::range(K::Left, K::Down);
constexpr KeySet kZoomKeys{K::KeypadPlus, K::KeypadMinus};
constexpr KeySet kPlacementKeys{kArrows, kZoomKeys};
constexpr KeySet kLayoutKeys = KeySet::range(K::F1, K::F10);
/// No key sends the character code of "=", but other programs do.
constexpr Key kEqualsSign{'='};
/// The codes above those of the keypad's letters, but for the comma and the full stop.
constexpr KeySet kNoCommandKeys{KeySet::range(K::KeypadDivide, K::Equals), K::Minus,
                                KeySet::range(K::Slash, Key{255})};

constexpr ModifierSet kAny = ModifierSet::range(M::None, M::CtrlAltShift);
constexpr ModifierSet kWithoutAlt = ModifierSet::range(M::None, M::CtrlShift);
constexpr ModifierSet kWithAlt = ModifierSet::range(M::Alt, M::CtrlAltShift);
constexpr ModifierSet kAllButCtrl{M::None, M::Shift, M::CtrlShift, kWithAlt};

// Flags, named by their member pointers

bool& flag(Cockpit& cockpit, bool Settings::*member) { return cockpit.settings.*member; }
bool& flag(Cockpit& cockpit, bool DisplayState::*member) { return cockpit.display.*member; }
bool& flag(Cockpit& cockpit, bool EfisState::*member) { return cockpit.display.efis.*member; }
bool& flag(Cockpit& cockpit, bool InputState::*member) { return cockpit.input.*member; }
bool& flag(Cockpit& cockpit, bool ProgramState::*member) { return cockpit.program.*member; }

// Guards

bool always(const KeyPress&) { return true; }

template <auto Flag>
bool when(const KeyPress& press) {
    return flag(press.cockpit, Flag);
}

template <auto Flag>
bool unless(const KeyPress& press) {
    return !when<Flag>(press);
}

template <Layout Number>
bool inLayout(const KeyPress& press) {
    return press.layout() == Number;
}

template <Layout Number>
bool outsideLayout(const KeyPress& press) {
    return press.layout() != Number;
}

bool keyboardLocked(const KeyPress& press) {
    return press.cockpit.settings.lockKeyboard && !press.passesLock;
}

bool steersAlerts(const KeyPress& press) {
    return press.modifiers == M::Shift || press.layout() == kLayoutEicas ||
           press.layout() == kLayoutBothEicas;
}

bool controlPanelSelected(const KeyPress& press) {
    return press.cockpit.input.selectedElement == kControlPanelElement;
}

bool bezelPartSelected(const KeyPress& press) { return press.cockpit.input.selectedFramePart != 0; }
bool maximised(const KeyPress& press) { return press.maximised(); }
bool offKeypad(const KeyPress& press) { return press.key < K::Keypad0; }
bool beforeSynoptics(const KeyPress& press) { return press.cockpit.display.enginePageIndex <= 0; }
bool mcduInUse(const KeyPress& press) { return press.cockpit.program.customerPanelStarted(); }
bool typedInSetUp(const KeyPress& press) { return panelInSetUp(press) && !press.placement; }

bool hasNoNdToCentre(const KeyPress& press) {
    return press.layout() == kLayoutEicas && press.cockpit.settings.keyC.empty();
}

// Actions

void nothing(const KeyPress&) {}
void relist(const KeyPress& press) { press.cockpit.requests.relist = true; }
void reloadPlan(const KeyPress& press) { press.cockpit.requests.loadPlan = true; }
void rebuildMap(const KeyPress& press) { press.cockpit.map.invalidateLists(); }
void markActivity(const KeyPress& press) { press.cockpit.input.menuState = kKeyPressed; }
void blankBriefly(const KeyPress& press) { press.cockpit.display.ctrlKeyFlag = true; }

/// The route labels read the EFIS switch again at the active waypoint, so they are told that the
/// key overrides it; the switch word itself, which is saved, stays as the panel set it.
void toggleRouteData(const KeyPress& press) {
    DisplayState& display = press.cockpit.display;
    display.routeDataShown = !display.routeDataShown;
    display.routeDataByKey =
        display.routeDataShown != display.efis.switchedOn(efis_switch::kRouteData);
    reloadPlan(press);
}

/// Switches a flag over, and runs the actions `After` that.
template <auto Flag, auto... After>
void toggle(const KeyPress& press) {
    flag(press.cockpit, Flag) = !flag(press.cockpit, Flag);
    (After(press), ...);
}

template <auto Action, auto Argument>
void with(const KeyPress& press) {
    Action(press, Argument);
}

// clang-format off
constexpr KeyRow kDirectKeys[] = {
    {KeySet::range(K::Digit1, K::Digit7), kAny, always,       selectSubItem, End},
    {kPlacementKeys, M::Alt,  placesCaptainSubItem,           moveCaptainSubItem, End},
    {kPlacementKeys, M::Alt,  placesFirstOfficerSubItem,      moveFirstOfficerSubItem, End},
    {K::Enter,       M::Alt,  always,                         askForSetting},
    {K::Enter,       M::Ctrl, always,                         reloadSettings, End},
    {K::M,           kAny,    when<&S::customerLayout>,       toggleCustomerPrimary},
    {K::N,           kAny,    when<&S::customerLayout>,       toggleEnlargedEfisPanel, End},

    // The graphical panel's set-up mode takes every key.
    {kEveryKey,        kAny, panelInSetUp, movePanelInSetUp},
    {{K::Enter, K::Q}, kAny, panelInSetUp, closePanelSetUp, End},
    {K::H,             kAny, panelInSetUp, minimiseMcduWindow},
    {K::U,             kAny, panelInSetUp, stopMcduClient},
    {K::S,             kAny, panelInSetUp, showMcduWindow},
    {K::T,             kAny, typedInSetUp, toggle<&S::arincText>},
    {kEveryKey,        kAny, panelInSetUp, nothing, End},

    {KeySet::range(K::F1, K::F4), kAny, when<&D::display787>, select787Arrangement},
    {kZoomKeys,      kAny, when<&D::display787>,              zoom787, End},
    {kPlacementKeys, kAny, always,                            keepSelectionShown},
    {K::Digit9,      kAny, steersAlerts,                      cancelAlerts},
    {K::Digit0,      kAny, steersAlerts,                      recallAlerts},
    {kPlacementKeys, kAny, controlPanelSelected,              moveControlPanel, End},
    {kPlacementKeys, kAny, when<&InputState::menuOpen>,       moveMenu, End},
    {kZoomKeys,      kAny, zoomableElementSelected,           zoomElement, End},
    {K::Escape,      kAny, always,                            returnToMainMenu},
    {K::Escape,      kAny, when<&ProgramState::startDelayDone>, toggleMenu, End},

    // The keyboard lock
    {kEveryKey, kAny,         keyboardLocked,            nothing, End},
    {kEveryKey, kAny,         always,                    markActivity},
    {K::Pause,  kAny,         always,                    pauseSimulator},
    {K::M,      M::CtrlShift, unless<&D::minimumsReset>, swapMinimumsReference, End},
    {K::D,      M::CtrlShift, when<&D::minimumsReset>,   swapMinimumsReference, End},

    // The display lock
    {{kLayoutKeys, K::N, K::P, kArrows}, kAny, when<&S::lockDisplays>, nothing, End},
    {K::T,        M::CtrlAltShift, always,                 toggle<&D::frameTimeShown>, End},
    {K::C,        M::Ctrl,     always,                        toggle<&S::showControls>},
    {K::W,        M::Ctrl,     always,                        toggleBorder, End},
    {K::S,        M::Ctrl,     always,                        stepNoSmokingSign, End},
    {K::B,        M::Ctrl,     always,                        stepSeatbeltSign, End},
    {K::Tab,      kAny,        inLayout<kLayoutStandby>,      selectNextStandbyInstrument},
    {K::Tab,      M::None,     outsideLayout<kLayoutStandby>, nextEnginePage},
    {K::Tab,      M::Ctrl,     outsideLayout<kLayoutStandby>, nextSynopticPage},
    {K::Tab,      M::Shift,    outsideLayout<kLayoutStandby>, toggle<&S::lowerEngineActive>},
    {kLayoutKeys, M::Ctrl,     always,                        sendPageCommand},
    {kLayoutKeys, kAllButCtrl, always,                        selectLayout},
    {K::Q,        M::Alt,      always,                        powerOff},

    {kPlacementKeys,        kAny,        bezelPartSelected,        moveBezelPart, End},
    {kPlacementKeys,        kWithoutAlt, always,                   moveView},
    {{K::Equals, K::Minus}, kWithoutAlt, maximised,                moveView},
    {kArrows,               kWithAlt,    always,                   movePane},
    {kArrows,               kWithAlt,    inLayout<kLayoutStandby>, moveStandbyInstrument},
    {kZoomKeys,             kWithAlt,    always,                   movePaneInDepth},

    {K::Equals,       kAny,    always, toggle<&S::engineGaugesRound>},
    {K::LeftBracket,  M::Ctrl, always, with<stepNav2Course, kDown>},
    {K::RightBracket, M::Ctrl, always, with<stepNav2Course, kUp>},
    {kNoCommandKeys,  kAny,    always, nothing, End},
};

// The first match wins, so a key's last row takes the modifiers that the rows before it have left.
constexpr KeyRow kCommandKeys[] = {
    {K::PageDown, M::Ctrl,  always,          nextSynopticPage},
    {K::PageDown, M::Shift, always,          with<stepFrameRate, kDown>},
    {K::PageDown, kAny,     always,          nextLayout},
    {K::PageUp,   M::Ctrl,  beforeSynoptics, leaveSynopticPages, End},
    {K::PageUp,   M::Ctrl,  always,          previousSynopticPage},
    {K::PageUp,   M::Shift, always,          with<stepFrameRate, kUp>},
    {K::PageUp,   kAny,     always,          previousLayout},

    {K::Delete,          kAny,   always, setStandardPressure},
    {K::Insert,          kAny,   always, togglePressureUnit},
    {K::Home,            kAny,   always, with<stepPressure, kUp>},
    {K::End,             kAny,   always, with<stepPressure, kDown>},

    {K::Space,     kAny,    when<&S::advDisp>, fetchAdvisory},
    {K::Backspace, M::Ctrl, always,            selectNextBezelPart, End},
    {K::Backspace, kAny,    bezelFileMissing,  nothing, End},
    {K::Backspace, kAny,    always,            toggleBezel},
    {kEqualsSign,  kAny,    always,            toggle<&S::engineGaugesRound>},

    {K::Comma,              M::None, always, dimToLegible},
    {K::Period,             M::None, always, with<stepBrightness, kUp>},
    {{K::Comma, K::Period}, kAny,    always, resetBrightness},

    {K::Digit8, M::None, always, with<presetRange, 4>},
    {K::Digit8, M::Alt,  always, toggle<&D::display787, relist>},
    {K::Digit8, kAny,    always, with<selectRightNeedle, NeedleSource::Off>},
    {K::Digit9, M::None, always, with<presetRange, 5>},
    {K::Digit9, M::Ctrl, always, with<selectRightNeedle, NeedleSource::Adf>},
    {K::Digit0, M::None, always, with<presetRange, 6>},
    {K::Digit0, M::Ctrl, always, with<selectRightNeedle, NeedleSource::Vor>},

    {K::A, M::Alt,       always,    toggle<&D::customerMcpShown, raiseMcduWindow>},
    {K::A, M::Ctrl,      mcduInUse, raiseMcduWindow},
    {K::A, M::Ctrl,      always,    toggle<&S::terr3D, rebuildMap>},
    {K::A, M::Shift,     always,    toggleFlightDirectorStyle},
    {K::A, kAny,         always,    selectApproachMode},

    {K::B, M::Shift,     always, toggle<&D::greyBackground, relist>},
    {K::B, M::CtrlShift, always, toggle<&D::greyBandShown>},
    {K::B, kAny,         always, with<stepMinimums, kDown>},

    {K::C, M::None,      hasNoNdToCentre,        copyPointerPlace},
    {K::C, M::None,      always,                 toggleCentred},
    {K::C, M::Shift,     inLayout<kLayoutEicas>, nothing, End},
    {K::C, M::Shift,     always,                 stepTcasMode, End},
    {K::C, M::CtrlShift, always,                 toggle<&D::panel737Alternate>},
    {K::C, kAny,         always,                 copyPointerPlaceFinely},

    {K::D, M::CtrlShift, always, toggle<&S::ndMapHDG, rebuildMap, relist>},
    {K::D, kAny,         always, toggleFlightDirector},

    {K::E, M::Ctrl,      always, clearWarningLights},
    {K::E, M::Shift,     always, with<stepRmiNeedle, 1>},
    {K::E, M::Alt,       always, toggle<&D::engineStartDebugShown>},
    {K::E, kAny,         always, stepLeftNeedle},

    {K::F, M::Alt,       always, toggleFlightPathVector},
    {K::F, M::Ctrl,      always, toggle<&D::metricAltShown>},
    {K::F, M::CtrlShift, always, toggleCustomerLayout},
    {K::F, M::Shift,     always, toggle<&InputState::efisKeysToStateB>, End},
    {K::F, kAny,         always, toggleFrameRateReadout},

    {K::G, M::Alt,       always, stepTerrainSize},
    {K::G, M::Ctrl,      always, stepTerrainMode},
    {K::G, M::CtrlShift, always, toggle<&EfisState::terrainShown>},
    {K::G, kAny,         always, with<stepRange, kDown>},

    {K::H, M::Alt,       always, toggle<&D::flapsReadoutShown>},
    {K::H, M::Ctrl,      always, stepTerrainColour},
    {K::H, M::CtrlShift, always, toggle<&D::requestPending>},  // the radar's test pattern
    {K::H, kAny,         always, with<stepRange, kUp>},

    {K::I, M::None,      always,                toggleRouteData},
    {K::I, kAny,         unless<&S::noDimming>, toggleBlanking},

    {K::J, M::Ctrl,      always, toggle<&InputState::controlsMouseRotated>},
    {K::J, kAny,         always, previousPlanLeg},

    {K::K, M::Ctrl,      always,    resetFuelUsed},
    {K::K, M::Alt,       always,    toggle<&S::newPFDNDRatio, relist>},
    {K::K, M::None,      offKeypad, nextPlanLeg},
    {K::K, M::None,      always,    nothing},
    {K::K, kAny,         always,    showFuelUsed},

    {K::L, M::Ctrl,      always, toggleEngineOutSlip},
    {K::L, kAny,         always, previousLayout},

    {K::M, M::Alt,            unless<&S::customerLayout>, toggle<&S::showMCPValues>},
    {K::M, {M::Alt, M::Ctrl}, always,                     nothing},
    {K::M, M::Shift,          always,                     toggleModeName},
    {K::M, kAny,              always,                     selectMapMode},

    {K::N, kAny,         always, nextLayout},

    {K::O, M::Ctrl,      always, toggleOverviewPage},
    {K::O, kAny,         always, toggleWeather},

    {K::P, M::Ctrl,      always, blankBriefly},
    {K::P, M::Alt,       always, placeMcduWindow},
    {K::P, kAny,         always, selectPlanMode},

    {K::Q, kAny,         when<&ProgramState::openglReady>, quit},

    {K::R, M::Ctrl,      always, maximiseWindow},
    {K::R, M::CtrlShift, always, resetArrangement},
    {K::R, M::Alt,       always, toggle<&S::rmiModeMap>},
    {K::R, kAny,         always, selectVorMode},

    {K::S, M::Alt,       always, toggle<&D::allElementBoxesShown>},
    {K::S, M::CtrlShift, always, announceWindow},
    {K::S, M::Shift,     always, with<stepRmiNeedle, 2>},

    {K::T, M::Ctrl,      mcduInUse, raiseMcduWindow},
    {K::T, M::Ctrl,      always,    toggleTopmost},
    {K::T, M::CtrlShift, always,    pressChronometer},
    {K::T, M::Alt,       always,    toggle<&S::arincText>},
    {K::T, kAny,         always,    toggle<&D::keyToggleVar>},  // true north

    {K::U, kAny,         outsideLayout<kLayoutEicas>, with<shiftEnginePanes, kUp>},

    {K::V, M::Ctrl,      always, toggle<&S::showMCPValues>},
    {K::V, M::CtrlShift, always, restoreMinimums},
    {K::V, kAny,         always, with<stepMinimums, kUp>},

    {K::W, kAny,         always, toggleTitleBar},

    {K::X, M::Ctrl,      always, with<stepBezelDarkening, kUp>},
    {K::X, M::Shift,     always, with<stepBrightness, kUp>},
    {K::X, M::CtrlShift, always, resetBrightness},
    {K::X, kAny,         always, with<stepBackgroundTint, kUp>},

    {K::Y, kAny,         inLayout<kLayoutEicas>, clearCautionLight},
    {K::Y, kAny,         always,                 with<shiftEnginePanes, kDown>},

    {K::Z, M::CtrlShift, always, stepTcasMode, End},
    {K::Z, M::Ctrl,      always, with<stepBezelDarkening, kDown>},
    {K::Z, M::Shift,     always, with<stepBrightness, kDown>},
    {K::Z, kAny,         always, with<stepBackgroundTint, kDown>},
};
// clang-format on

}  // namespace

std::span<const KeyRow> directKeys() { return kDirectKeys; }
std::span<const KeyRow> commandKeys() { return kCommandKeys; }

}  // namespace zar
