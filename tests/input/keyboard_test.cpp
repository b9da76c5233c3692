#include "zar/input/keyboard.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/stage.h"
#include "tests/support/test_cockpit.h"
#include "zar/draw/palette.h"
#include "zar/link/sim_texts.h"
#include "zar/panels/dialogs.h"
#include "zar/panels/mcdu_holder.h"

namespace zar {
namespace {

using enum Key;
using Held = Modifiers;

/// The keyboard alone, with a normal window in layout 1. No frame runs between its keys.
struct KeyboardTest : testing::Test, Stage {
    KeyboardTest() { display.displayMode = 1; }

    void press(Key key, Held modifiers = Held::None) { keyboard.Form_KeyDown(key, modifiers); }
    void press(std::initializer_list<Key> keys, Held modifiers = Held::None) {
        for (const Key key : keys) press(key, modifiers);
    }
    int sent(int offset) {
        link.fsRequest();
        return sim.area.get<std::int16_t>(offset);
    }

    HeadlessPlatform platform;
    std::unique_ptr<Window> window = platform.createWindow(WindowRole::Main);
    McduHolder holder{platform, cockpit.settings};
    Dialogs dialogs{scene.clock};
    AdvisoryText advisory;
    Keyboard keyboard{{scene, {platform, *window}, holder, dialogs, advisory}};

    Settings& settings = cockpit.settings;
    DisplayState& display = cockpit.display;
    LayoutState& layout = cockpit.layout;
    InputState& input = cockpit.input;
};

TEST_F(KeyboardTest, LocksStopOnlyTheKeysBehindThem) {
    cockpit.program.openglReady = cockpit.program.startDelayDone = true;
    settings.lockKeyboard = true;
    press({F2, Q, Digit4, Escape});
    EXPECT_EQ(display.displayMode, 1);
    EXPECT_FALSE(cockpit.requests.exit);
    EXPECT_EQ(input.menuState, 0);
    EXPECT_EQ(display.selectedSubItem, 4);
    EXPECT_TRUE(input.menuOpen);

    settings.lockKeyboard = input.menuOpen = false;
    settings.lockDisplays = true;
    press({F2, N, Left});
    EXPECT_EQ(display.displayMode, 1);
    EXPECT_EQ(layout, LayoutState{});
    press(PageDown);
    EXPECT_EQ(display.displayMode, 2);
}

// The switch word is saved with the EFIS state and in the state record: the key leaves it alone.
TEST_F(KeyboardTest, TheRouteDataKeyOverridesTheSwitchForTheRouteLabelsOnly) {
    for (const int word : {0, efis_switch::kRouteData}) {
        display.efis.efisSwitchBits = word;
        display.routeDataShown = word != 0;
        for (const bool byKey : {true, false}) {
            cockpit.requests.loadPlan = false;
            press(I);
            EXPECT_EQ(display.routeDataShown, (word != 0) != byKey);
            EXPECT_EQ(display.routeDataByKey, byKey);
            EXPECT_EQ(display.efis.efisSwitchBits, word);
            EXPECT_EQ(display.efisSaved.efisSwitchBits, word);
            EXPECT_TRUE(cockpit.requests.loadPlan);
        }
    }
}

TEST_F(KeyboardTest, EachLayoutKeepsItsWindowRectangle) {
    const WindowTwips first{150, 300, 9000, 6000};
    window->setBounds(first);
    press(F2);
    EXPECT_EQ(window->bounds(), first) << "a layout without a rectangle keeps the window's";
    window->setBounds({1500, 1500, 6000, 6000});
    press(F1);
    EXPECT_EQ(window->bounds(), first);

    press(F9, Held::Ctrl);
    EXPECT_EQ(sent(0x04F4), 309);
    press(L);
    EXPECT_EQ(display.displayMode, 9);
    press(N);
    EXPECT_EQ(display.displayMode, 1);
    settings.customerLayout = true;
    press(F7);
    EXPECT_EQ(display.displayMode, 2);
}

TEST_F(KeyboardTest, PlacementKeysGoToTheFirstTaker) {
    display.displayMode = 6;
    input.selectedElement = 99;
    input.menuOpen = true;
    input.selectedFramePart = 4;

    press(Up, Held::Alt);
    EXPECT_EQ(layout.element(elCaptainND).Plus[0].y, 2);
    press(Up, Held::Ctrl);
    EXPECT_EQ(settings.controlsY, -220);
    input.selectedElement = 0;
    press(Up);
    EXPECT_EQ(settings.menuY, 10);
    input.menuOpen = false;
    press(Up, Held::Ctrl);
    EXPECT_EQ(layout.bezelPart(4).frameY, 10);
    input.selectedFramePart = 0;
    press({Up, Equals});
    EXPECT_EQ(layout.view(6), LayoutView{.modePanY = 1});
    window->setState(WindowState::Maximised);
    press({Left, Equals}, Held::Ctrl);
    EXPECT_EQ(layout.view(6), (LayoutView{.modeTransX = -10, .modeTransZ = 10, .modePanY = 1}));
}

TEST_F(KeyboardTest, AltArrowsMovePanesAndStandbyInstruments) {
    display.displayMode = 5;
    layout.panes[1].paneOffsetXWin = 32767;
    press({Right, Down}, Held::Alt);
    EXPECT_EQ(layout.panes[1], (PanePlacement{.paneOffsetXWin = 32767, .paneOffsetYWin = -1}));

    window->setState(WindowState::Maximised);
    layout.movablePart = 1;
    press({F10, Tab});
    press(Right, Held::Alt);
    EXPECT_EQ(layout.standbyOf(elStandbyAltimeter).standbyX, 1);
    EXPECT_EQ(layout.panes[3].panePosX, 1);

    layout.movablePart = -1;  // from a damaged record: only the panes move
    press(Right, Held::Alt);
    EXPECT_EQ(layout.standbyOf(elStandbyHorizon).standbyX, 0);
    EXPECT_EQ(layout.standbyOf(elStandbyAltimeter).standbyX, 1);
    EXPECT_EQ(layout.panes[3].panePosX, 2);
}

/// Alt with the keypad's plus and minus moves the two-display layouts in depth in either window,
/// the layout of the ZAR with the engines too, but only by a thousandth and with Alt alone while
/// its window is not maximised, and no other layout.
TEST_F(KeyboardTest, DepthKeysMoveOnlySomeLayouts) {
    const struct {
        int layout;
        bool maximised;
        Key key;
        Held modifiers;
        float depth;
    } cases[] = {
        {4, false, KeypadPlus, Held::Alt, 1},     {5, true, KeypadMinus, Held::CtrlAlt, -10},
        {8, true, KeypadPlus, Held::AltShift, 1}, {8, false, KeypadMinus, Held::Alt, -0.001},
        {8, false, KeypadPlus, Held::CtrlAlt, 0}, {6, true, KeypadPlus, Held::Alt, 0},
        {1, true, KeypadPlus, Held::Alt, 0},
    };
    for (const auto& [number, maximised, key, modifiers, depth] : cases) {
        display.displayMode = number;
        window->setState(maximised ? WindowState::Maximised : WindowState::Normal);
        layout.view(number) = {};
        press(key, modifiers);
        EXPECT_EQ(layout.view(number).modeDepth, depth) << number << " " << maximised;
    }

    // While a bezel part is chosen the main keyboard's "=" and "-" move the view the other way.
    display.displayMode = 1;
    input.selectedFramePart = 1;
    press(Equals);
    EXPECT_EQ(layout.view(1).modeTransZ, -1);
    press(Equals, Held::Ctrl);
    EXPECT_EQ(layout.view(1).modeTransZ, 9);
}

TEST_F(KeyboardTest, ElementZoomRestartsOnceItsScaleIsBelowATenth) {
    const struct {
        int element;
        double before;
        Key key;
        Held modifiers;
        double after;
    } cases[] = {
        {elCaptainND, 0, KeypadPlus, Held::Ctrl, 1.015},
        {elCaptainND, 0.102, KeypadMinus, Held::None, 1},
        {elHorizon767, 0, KeypadMinus, Held::None, -0.005},
        {elRMI767, -0.198, KeypadMinus, Held::None, 0},  // drawn at 0.097 of full size
        {elChronometer, -0.35, KeypadPlus, Held::Ctrl, 0.015},
        {elVSI767, -0.85, KeypadMinus, Held::None, -0.855},
        {21, 0.5, KeypadPlus, Held::None, 0.5},
        {elStandbyAltimeter, 0.8, KeypadPlus, Held::None, 0.805},
    };
    for (const auto& [element, before, key, modifiers, after] : cases) {
        input.selectedElement = element;
        layout.element(element).Zoom = before;
        press(key, modifiers);
        EXPECT_DOUBLE_EQ(layout.element(element).Zoom, after) << element;
    }
    EXPECT_DOUBLE_EQ(layout.standbyOf(elStandbyAltimeter).standbyZoom, 0.805);
}

TEST_F(KeyboardTest, PanelSetUpTakesEveryKey) {
    cockpit.program.openglReady = true;
    const ElementPlacement& panel = layout.element(elArincAutopilot);
    const auto enterSetUp = [&] {
        input.clickItems.push_back({.name = "S", .value = 1});
        input.clickItemIndex = 1;
    };

    enterSetUp();
    input.itemLayerScale = 1;
    press({Right, Right, PageUp, F2, Enter});
    EXPECT_EQ(panel, (ElementPlacement{.PosX = 2, .Zoom = 1.005}));
    EXPECT_EQ(display.displayMode, 1);

    enterSetUp();
    input.mcpZoomStep = 1;
    input.itemLayerX = -148;
    press({Right, Q});
    EXPECT_EQ(panel.PosX, 3) << "the enlarged place is not saved";
    EXPECT_EQ(input.clickItemIndex, 0);
    EXPECT_FALSE(cockpit.requests.exit);

    input.clickItemIndex = 7;
    press(F2);
    EXPECT_EQ(display.displayMode, 2) << "an index without an entry is no set-up mode";
}

TEST_F(KeyboardTest, AnEnlargedPanelInSetUpStepsItsOwnPlacement) {
    // Never placed: drawn at its own size, 1, and enlarged by the mode control panel's "M".
    ElementPlacement& panel = layout.element(elArincAutopilot);
    input.clickItems.push_back({.name = "S", .value = 1});
    input.clickItemIndex = 1;
    input.mcpZoomStep = 2;
    input.itemLayerX = -150;
    input.itemLayerY = -60;
    input.itemLayerScale = 2;
    press({PageUp, Up});
    EXPECT_EQ(panel, (ElementPlacement{.PosY = 1, .Zoom = 1.005}));
    EXPECT_DOUBLE_EQ(input.itemLayerScale, 2.005);
    EXPECT_DOUBLE_EQ(input.itemLayerY, -59);
}

TEST_F(KeyboardTest, BezelKeys) {
    press(F4);
    for (const int part : {4, 5, 0}) {
        press(Backspace, Held::Ctrl);
        EXPECT_EQ(input.selectedFramePart, part);
    }

    settings.benchmarkOff = true;
    settings.frameFile = "bezel.img";
    press(Backspace);
    EXPECT_FALSE(settings.framed);
    settings.qualityHi = settings.fontLineSmoothOff = false;
    files.write("bezel.img", "xx");  // too short for a picture
    press(Backspace);
    EXPECT_TRUE(settings.framed && !settings.framedVar) << "wanted, but nothing to draw";
    EXPECT_TRUE(settings.fontLineSmoothOff);
    const ProgramState& program = cockpit.program;
    EXPECT_FALSE(program.lineSmoothing || program.blending || program.textBlending)
        << "as the quality says";
    files.write("bezel.img", std::string(64 * 64 * 3, 'x'));
    press(Backspace);
    EXPECT_TRUE(settings.framed && settings.framedVar);
    press(Backspace);
    EXPECT_FALSE(settings.framed || settings.framedVar);
}

TEST_F(KeyboardTest, ResetArrangesOnlyTheLayoutShown) {
    const auto reset = [&](int mode) {
        display.displayMode = mode;
        press(R, Held::CtrlShift);
    };
    const int panelY = settings.controlsY;
    reset(4);
    EXPECT_EQ(layout.view(4), (LayoutView{-240, -220, -460, -250, -240, -540, 44}));
    EXPECT_EQ(layout.view(2), LayoutView{});
    EXPECT_EQ(settings.controlsY, panelY) << "the control panel keeps its place while it is off";
    display.flightControlsShown = true;
    reset(4);
    reset(4);
    EXPECT_EQ(layout.view(4), (LayoutView{-240, -50, -460, -250, -240, -540, 44}));
    EXPECT_EQ(settings.controlsY, -267);

    layout.element(elChronometer) = {};
    cockpit.aircraft.efis767 = true;
    reset(1);
    EXPECT_EQ(layout.view(1), LayoutView{}) << "the classic panel has its own arrangement";
    EXPECT_EQ(layout.bezelPart(1), BezelPart{});
    EXPECT_EQ(layout.element(elChronometer).PosY, 0);
    EXPECT_EQ(layout.element(elRMI767).Zoom, 0.16);

    cockpit.aircraft.efis767 = false;
    reset(6);
    EXPECT_EQ(layout.view(6), LayoutView{}) << "three displays have no built-in arrangement";
    EXPECT_EQ(layout.element(elChronometer).PosY, 210);
    display.expandedF6Active = true;
    reset(6);
    EXPECT_EQ(layout.view(6), (LayoutView{.modeTransY = 50, .modeTransZ = -1000}));
    EXPECT_EQ(layout.element(elFirstOfficerND).PosY, -555);
    reset(7);
    EXPECT_EQ(layout.panes[0].panePosYWin, 0) << "layout 7 leaves the EICAS of layout 6";
    EXPECT_EQ(layout.panes[1].panePosYWin, -70);

    for (const auto& [left, after] : {std::pair{-75.0, 0.0}, {300.0, 300.0}}) {
        window->setBounds({left, 0, 6000, 6000});
        reset(99);
        EXPECT_EQ(window->bounds().left, after);
    }
    EXPECT_EQ(layout.view(4), (LayoutView{-240, -50, -460, -250, -240, -540, 44}));
}

TEST_F(KeyboardTest, ResetOfTheCustomerLayoutKeepsAPlacedPanel) {
    settings.customerLayout = true;
    ElementPlacement& panel = layout.element(elArincAutopilot);
    for (const ElementPlacement& before :
         {ElementPlacement{.PosX = 50, .PosY = 60, .Zoom = 1.2}, ElementPlacement{}}) {
        panel = before;
        layout.view(1) = {};
        press(R, Held::CtrlShift);
        EXPECT_NE(layout.view(1), LayoutView{});
        // Its own view, in a normal window as in a maximised one of 4:3, and the bezel and
        // chronometer of layout 1 as ever.
        EXPECT_EQ(layout.view(1), (LayoutView{0, -90, -480, 0, -90, -480}));
        EXPECT_EQ(layout.bezelPart(1), (BezelPart{20, 0, 220}));
        EXPECT_EQ(layout.element(elChronometer).PosY, 210);
        const ElementPlacement unplaced{.PosX = -200, .PosY = 200, .Zoom = 1};
        EXPECT_EQ(panel, before.Zoom != 0 ? before : unplaced);
    }
}

// Ctrl+T puts the window back as the layout keeps it; a layout that never kept a rectangle would
// leave a window of no size, so the window keeps its own.
TEST_F(KeyboardTest, CtrlTRestoresTheLayoutsWindowAndSwitchesTopmost) {
    const WindowTwips own{150, 300, 9000, 6000};
    window->setBounds(own);
    press(T, Held::Ctrl);
    EXPECT_TRUE(settings.topmost && platform.record.mainWindow.topmost);
    EXPECT_EQ(window->bounds(), own);

    LayoutView& view = layout.view(1);
    view.modeWinLeft = 600;
    view.modeWinTop = 900;
    view.modeWinWidth = 7500;
    view.modeWinHeight = 4500;
    press(T, Held::Ctrl);
    EXPECT_FALSE(settings.topmost || platform.record.mainWindow.topmost);
    EXPECT_EQ(window->bounds(), (WindowTwips{600, 900, 7500, 4500}));

    layout.windowState = WindowState::Maximised;
    press(T, Held::Ctrl);
    EXPECT_EQ(window->state(), WindowState::Maximised);
}

TEST_F(KeyboardTest, ModifiedDigitsChooseTheRightNeedleOnlyWithTheirOwnModifiers) {
    const struct {
        Key key;
        Held modifiers;
        NeedleSource before;
        NeedleSource after;
    } cases[] = {
        {Digit9, Held::Ctrl, NeedleSource::Off, NeedleSource::Adf},
        {Digit0, Held::Ctrl, NeedleSource::Off, NeedleSource::Vor},
        {Digit8, Held::Shift, NeedleSource::Vor, NeedleSource::Off},
        {Digit8, Held::Ctrl, NeedleSource::Adf, NeedleSource::Off},
        {Digit8, Held::CtrlAltShift, NeedleSource::Vor, NeedleSource::Off},
        {Digit8, Held::Alt, NeedleSource::Vor, NeedleSource::Vor},
        {Digit9, Held::Shift, NeedleSource::Vor, NeedleSource::Vor},
        {Digit0, Held::Alt, NeedleSource::Adf, NeedleSource::Adf},
    };
    for (const auto& [key, modifiers, before, after] : cases) {
        display.efis.vorAdfSel2 = before;
        display.efis.ndRange = 40;
        press(key, modifiers);
        EXPECT_EQ(display.efis.vorAdfSel2, after)
            << static_cast<int>(key) << " " << static_cast<int>(modifiers);
        EXPECT_EQ(display.efis.ndRange, 40);
    }
    EXPECT_TRUE(display.display787) << "Alt+8";
}

// Ctrl+Alt+Shift+T switches the frame-timing indicator and saves nothing; Alt+F switches the path
// vector of this window's side.
TEST_F(KeyboardTest, FrameTimingAndPathVectorKeysSwitchTheirOwnIndicators) {
    display.efis.ndModeName = "MA";
    press(T, Held::CtrlAltShift);
    EXPECT_TRUE(display.frameTimeShown);
    EXPECT_FALSE(display.keyToggleVar);
    EXPECT_EQ(display.efisSaved.ndModeName, "");

    const SimAutopilotData& autopilot = cockpit.autopilot;
    press(F, Held::Alt);
    EXPECT_TRUE(autopilot.fpvSwitchCapt);
    EXPECT_FALSE(autopilot.fpvSwitchFo);
    display.captainSide = false;
    press(F, Held::Alt);
    EXPECT_TRUE(autopilot.fpvSwitchCapt && autopilot.fpvSwitchFo);
    press(F, Held::Alt);
    EXPECT_TRUE(autopilot.fpvSwitchCapt);
    EXPECT_FALSE(autopilot.fpvSwitchFo);
}

TEST_F(KeyboardTest, ModeKeysEditTheModeNameAndSaveItForTheChosenSide) {
    display.efis.ndModeName = "MA";
    for (const auto& [key, name] :
         {std::pair{C, "MC"}, {P, "PC"}, {R, "VC"}, {A, "AC"}, {KeypadMinus, "MC"}}) {
        press(key);
        EXPECT_EQ(display.efisSaved.ndModeName, name);
    }

    press(F, Held::Shift);
    EXPECT_EQ(display.efisSaved2.ndModeName, "") << "choosing the side saves nothing";
    press(M, Held::Shift);
    press(P);
    EXPECT_EQ(display.efis.ndModeName, "");
    EXPECT_EQ(display.efisSaved2.ndFormat, NdFormat::Centred);
    EXPECT_EQ(display.efisSaved.ndModeName, "MC");
    EXPECT_EQ(sent(0x04FC), 1);

    settings.keyM = "MC";
    press(M);
    EXPECT_EQ(display.efis.ndModeName, "MC");

    display.efis.terrainShown = true;
    press(Enter);
    EXPECT_TRUE(display.efisSaved2.terrainShown) << "a key with no command still saves the side";
}

/// The six-display layout draws each side from its saved state, so a key that ends early saves
/// nothing.
TEST_F(KeyboardTest, OnlySomeKeysEndWithoutSavingTheSide) {
    const struct {
        int layout;
        Key key;
        Held modifiers;
        bool saved;
    } cases[] = {{1, PageUp, Held::Ctrl, false}, {1, Z, Held::CtrlShift, false},
                 {3, C, Held::Shift, false},     {1, C, Held::Shift, false},
                 {1, F, Held::Shift, false},     {1, Keypad0, Held::None, true},
                 {1, F, Held::Alt, true},        {1, T, Held::Alt, true},
                 {1, F11, Held::None, false},    {1, F12, Held::Shift, false},
                 {1, Enter, Held::None, true},   {1, PageDown, Held::Ctrl, true}};
    for (const auto& [number, key, modifiers, saved] : cases) {
        display.displayMode = number;
        display.enginePageIndex = 0;
        display.efis.ndModeName = "MA";
        display.efisSaved = display.efisSaved2 = {};
        press(key, modifiers);
        input.efisKeysToStateB = false;
        const bool savedAny =
            display.efisSaved.ndModeName == "MA" || display.efisSaved2.ndModeName == "MA";
        EXPECT_EQ(savedAny, saved) << static_cast<int>(key) << " " << static_cast<int>(modifiers);
    }
    EXPECT_EQ(display.enginePageIndex, 1);
}

TEST_F(KeyboardTest, RangeKeysStepTheCockpitsIndexForTheCaptainOnly) {
    press(Digit8);
    for (const auto& [range, index] : {std::pair{160, 5}, {320, 6}, {640, 7}, {640, 7}}) {
        press(H);
        EXPECT_EQ(display.efis.ndRange, range);
        EXPECT_EQ(sent(0x04F8), index);
    }
    EXPECT_EQ(cockpit.map.mapRefLat, kMapListsStale);

    display.captainSide = false;
    press(Keypad7);
    EXPECT_EQ(display.efis.ndRange, 320);
    EXPECT_EQ(sent(0x04F8), 7);

    display.captainSide = true;
    for (const auto& [key, held, index] : {std::tuple{G, 9, 8}, {H, -2, -1}}) {
        sim.area.set<std::int16_t>(0x04F8, static_cast<std::int16_t>(held));
        press(key);
        EXPECT_EQ(sent(0x04F8), index) << "each key bounds the index on its own side only";
    }
}

// Read as 0, a failed read would send the cockpit to index 1 (10 NM) on either key.
TEST_F(KeyboardTest, ARangeKeyWhoseReadFailsChangesOnlyThisWindowsRange) {
    display.efis.ndRange = 40;
    sim.area.set<std::int16_t>(0x04F8, 3);
    for (const auto& [key, range] : {std::pair{H, 80}, {G, 40}}) {
        sim.behaviour = standin::Behaviour::Stalled;
        press(key);
        sim.behaviour = standin::Behaviour::Normal;
        EXPECT_EQ(display.efis.ndRange, range);
        EXPECT_EQ(cockpit.map.mapRefLat, kMapListsStale);
        EXPECT_EQ(sent(0x04F8), 3);
    }
}

TEST_F(KeyboardTest, AltimeterAndMinimums) {
    press(Delete);
    press(Home, Held::Ctrl);
    EXPECT_NEAR(display.baroSetting, 30.02, 1e-9);
    press(End, Held::Alt);
    press({Insert, Home});
    EXPECT_NEAR(display.baroSetting, 29.9495, 1e-4);

    display.minimums = 205;
    press(V);
    EXPECT_EQ(display.minimums, 215);
    EXPECT_EQ(sent(0x04FA), 22);
    display.captainSide = false;
    press(B);
    EXPECT_EQ(sent(0x5532), 20);
    display.minimums = 5;
    press(B);
    EXPECT_EQ(display.minimums, 0);
}

TEST_F(KeyboardTest, PictureKeysStopOnlyAtTheirOwnEnd) {
    const struct {
        double* value;
        double before;
        Key key;
        Held modifiers;
        double after;
    } cases[] = {
        {&layout.frameZoom, 0.78, X, Held::Ctrl, 0.8},
        {&layout.frameZoom, 0.9, Z, Held::Ctrl, 0.85},
        {&layout.backgroundTint, 1.5, Z, Held::Alt, 1.45f},
        {&layout.backgroundTint, -0.2, X, Held::None, 0},
        {&display.brightness, 2.5, Z, Held::Shift, 2.47f},
        {&display.brightness, 1.99, X, Held::Shift, 2},
    };
    for (const auto& [value, before, key, modifiers, after] : cases) {
        *value = before;
        press(key, modifiers);
        EXPECT_DOUBLE_EQ(*value, after) << before;
    }
}

TEST_F(KeyboardTest, TheTintKeepsWhatSinglePrecisionLeavesOfItsSteps) {
    press({X, Z});
    EXPECT_GT(layout.backgroundTint, 0);
    EXPECT_EQ(clearColour(cockpit).red, 0.05);
    press(Z);
    EXPECT_EQ(layout.backgroundTint, 0);
    EXPECT_EQ(clearColour(cockpit), kBlack);
}

TEST_F(KeyboardTest, TheBrightnessKeepsWhatSinglePrecisionLeavesOfItsSteps) {
    float expected = 1;
    for (int i = 0; i < 7; ++i) {
        press(X, Held::Shift);
        expected = static_cast<float>(expected + 0.03);
    }
    EXPECT_EQ(display.brightness, expected);
    press(Period);
    EXPECT_EQ(display.brightness, static_cast<float>(expected + 0.03));
}

/// A key that waits behind a brightness key runs after it has saved the side: the first officer's
/// side, chosen by the waiting Shift+F, keeps its own selections.
TEST_F(KeyboardTest, AKeyWaitingBehindTheBrightnessRunsAfterTheSideIsSaved) {
    display.efis.ndModeName = "MA";
    display.efisSaved2.ndModeName = "MC";
    for (const Key brightness : {Comma, Period}) {
        input.efisKeysToStateB = false;
        cockpit.requests.keys = {{brightness}, {F, Held::Shift}};
        keyboard.update();
        EXPECT_TRUE(input.efisKeysToStateB);
        EXPECT_EQ(display.efisSaved.ndModeName, "MA");
        EXPECT_EQ(display.efisSaved2.ndModeName, "MC") << static_cast<int>(brightness);
    }
}

/// The depth is a single-precision number: each thousandth is rounded to it, so a thousand of them
/// from 7 leave it just above 6, where the frame composition keeps it.
TEST_F(KeyboardTest, FineDepthStepsRoundToTheStoredPrecision) {
    display.displayMode = 8;
    layout.view(8).modeDepth = 7;
    for (int step = 0; step < 1000; ++step) press(KeypadMinus, Held::Alt);
    EXPECT_GE(layout.view(8).modeDepth, 6.0);
    EXPECT_LT(layout.view(8).modeDepth, 6.001);
    press(KeypadMinus, Held::Alt);
    EXPECT_LT(layout.view(8).modeDepth, 6.0);
}

/// Each course key wraps only where it passes north; a course the simulator holds outside 0 to 359
/// is stepped as it stands.
TEST_F(KeyboardTest, TheNav2CourseKeysWrapOnlyAtNorth) {
    const struct {
        int course;
        Key key;
        int sent;
    } cases[] = {{0, LeftBracket, 359},   {359, RightBracket, 0},  {10, RightBracket, 11},
                 {400, LeftBracket, 399}, {400, RightBracket, 41}, {-5, LeftBracket, 354}};
    for (const auto& [course, key, expected] : cases) {
        cockpit.nav.nav2Course = course;
        press(key, Held::Ctrl);
        EXPECT_EQ(sent(0x0C5E), expected) << course;
        EXPECT_EQ(cockpit.nav.nav2Course, expected) << course;
    }
}

TEST_F(KeyboardTest, CommandsToTheSimulator) {
    press(Pause);
    EXPECT_EQ(sent(0x0262), 1);
    EXPECT_EQ(sent(0x0264), 1);
    press(LeftBracket, Held::Ctrl);
    EXPECT_EQ(sent(0x0C5E), 359);
    press(RightBracket, Held::Ctrl);
    EXPECT_EQ(sent(0x0C5E), 0);
    press(D);
    EXPECT_EQ(sent(0x2EE0), 1);

    setSysVar("nosmoking", 2);
    cockpit.link.systemsPresent = 1;
    press(S, Held::Ctrl);
    EXPECT_EQ(sentSysVar("nosmoking"), 0);
    EXPECT_FALSE(cockpit.systems.noSmokingSign);
}

TEST_F(KeyboardTest, WindowIsAnnouncedInStepsOfTwoSecondsAndPressesMeanwhileFollowOnce) {
    press(S, Held::CtrlShift);
    // Second by second: whether the handle was written, and the command word.
    const std::pair<bool, int> expected[] = {
        {true, 0},  {false, 0},  {false, 10}, {false, 10}, {false, 0}, {false, 0}, {true, 0},
        {false, 0}, {false, 10}, {false, 10}, {false, 0},  {false, 0}, {false, 0}};
    for (int second = 0; const auto& [handleWritten, command] : expected) {
        EXPECT_EQ(sim.area.get<std::uint32_t>(0x5556) == window->nativeHandle(), handleWritten);
        EXPECT_EQ(sim.area.get<std::int16_t>(0x5552), command);
        sim.area.set<std::uint32_t>(0x5556, 0);
        // Held down while it goes on, as a key repeats.
        if (second++ < 6) press(S, Held::CtrlShift);
        clock.advance(1);
        keyboard.update();
    }
}

TEST_F(KeyboardTest, CtrlCActsTwice) {
    input.readoutX = -5.27;  // over the control panel, in its units
    input.readoutY = 200.04;
    press(C, Held::Ctrl);
    EXPECT_TRUE(settings.showControls);
    EXPECT_EQ(platform.record.clipboard, "-5.3, 0.0");
}

TEST_F(KeyboardTest, PointerPlaceIsCopiedWithTheRegionalDecimalSeparator) {
    platform.regionalDecimalSeparator = ",";
    input.readoutX = -5.27;
    input.readoutY = 200.04;
    press(C, Held::Ctrl);
    EXPECT_EQ(platform.record.clipboard, "-5,3, 0,0");
    display.displayMode = 3;
    press(C);
    EXPECT_EQ(platform.record.clipboard, "-5, 200");
}

TEST_F(KeyboardTest, PromptAppliesOneSettingAsTyped) {
    const auto enter = [&](std::string_view name, std::string_view value) {
        press({Enter, Enter}, Held::Alt);
        for (const std::string_view text : {name, value}) {
            for (const char character : text) dialogs.type(character);
            dialogs.type('?');
            press({F2, Backspace, Enter});
        }
    };
    settings.arc45 = false;
    enter("ARC45", "yes");
    EXPECT_FALSE(settings.arc45);
    enter("arc45", "yes");
    EXPECT_TRUE(settings.arc45);
    EXPECT_EQ(display.displayMode, 1);

    // The key that asked ends only once it has its answer, so the side keeps what was set.
    enter("ndmode", "map");
    EXPECT_EQ(display.efisSaved.ndModeName, "MAP");

    // The rest of the key meets the keyboard lock as the answer left it.
    settings.lockKeyboard = true;
    input.menuState = 0;
    enter("lockkeyboard", "no");
    EXPECT_EQ(input.menuState, kKeyPressed);
    input.menuState = 0;
    enter("lockkeyboard", "yes");
    EXPECT_EQ(input.menuState, 0);
}

TEST(QuitKey, OnlyAltQPowersOffAndNeverAsQvjx) {
    const struct {
        const char* program;
        Held modifiers;
        std::size_t powerOffs;
        bool logged;
    } cases[] = {{"zar", Held::Alt, 1, true},
                 {"qvjx", Held::Alt, 0, false},
                 {"zar", Held::CtrlAlt, 0, true}};

    for (const auto& [program, modifiers, powerOffs, logged] : cases) {
        TestCockpit rig({.programName = program});
        rig.press(Q, modifiers);
        rig.run(0.1);
        EXPECT_FALSE(rig.running());
        EXPECT_EQ(rig.platform.record.shutdowns.size(), powerOffs) << program;
        const std::string log = rig.files.contents(std::string(program) + ".log");
        EXPECT_EQ(log.find("Q key") != std::string::npos, logged) << program;
    }

    // From a sibling program the key ends the program alone.
    for (const char* program : {"zar", "qvjx"}) {
        TestCockpit rig({.programName = program});
        rig.run(1);
        rig.sim.area.set<std::int16_t>(0x542A, 0x400 + 'Q');
        rig.run(0.5);
        EXPECT_FALSE(rig.running()) << program;
        EXPECT_TRUE(rig.platform.record.shutdowns.empty()) << program;
    }
}

/// A damaged record may hold a choice that names no instrument: its notice then names none either.
TEST(StandbyChoice, ANumberThatNamesNoInstrumentGetsNoNewNotice) {
    TestCockpit rig;
    rig.run(1);
    rig.press(Key::F10);
    rig.cockpit().layout.movablePart = -3;
    const std::vector<std::string> none, first{"Hor/Alt/Speed Selected"};
    for (const auto& shown : {none, none, none, first}) {
        rig.press(Tab);
        rig.run(0.5);
        std::vector<std::string> notices;
        for (const std::string& text : rig.frame().texts().strings()) {
            if (text.find("Selected") != std::string::npos) notices.push_back(text);
        }
        EXPECT_EQ(notices, shown) << rig.cockpit().layout.movablePart;
        rig.run(1);
    }
}

/// The notice's second waits for a prompt opened during it, as long as the prompt stays open.
TEST(StandbyChoice, ANoticeStaysWhileAPromptOpenedDuringItsSecondIsOpen) {
    TestCockpit rig;
    rig.run(1);
    rig.press(Key::F10);
    const auto shows = [&](std::string_view wanted) {
        for (const std::string& text : rig.frame().texts().strings()) {
            if (text.find(wanted) != std::string::npos) return true;
        }
        return false;
    };
    // Answered late, the notice goes with the last answer; answered early, after its second.
    for (const double answeredAfter : {3.0, 0.2}) {
        rig.press(Tab);
        rig.run(0.2);
        rig.press(Key::Enter, Modifiers::Alt);
        rig.run(answeredAfter);
        EXPECT_TRUE(shows("Parameter Name")) << answeredAfter;
        EXPECT_TRUE(shows("Selected")) << answeredAfter;
        rig.press(Key::Enter);
        rig.run(0.1);
        EXPECT_TRUE(shows("Selected")) << "the second prompt, " << answeredAfter;
        rig.press(Key::Enter);
        rig.run(0.1);
        EXPECT_EQ(shows("Selected"), answeredAfter < 0.5) << answeredAfter;
        rig.run(1);
        EXPECT_FALSE(shows("Selected")) << answeredAfter;
    }
}

/// Any byte can arrive as a remote key; the sanitizers watch this.
TEST(RemoteKeys, NoKeyStopsTheFrames) {
    TestCockpit rig;
    rig.run(1);
    for (int code = 0; code < 256; ++code) {
        for (int modifiers = 0; modifiers < 8 && code != 'Q'; ++modifiers) {
            rig.cockpit().requests.keys.push_back({Key(code), Held(modifiers)});
        }
        rig.run(1.0 / TestCockpit::kFramesPerSecond, Look::Away);
    }
    EXPECT_TRUE(rig.running());
}

}  // namespace
}  // namespace zar
