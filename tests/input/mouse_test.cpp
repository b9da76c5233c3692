#include "zar/input/mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

#include "tests/support/stage.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/rounding.h"
#include "zar/draw/font.h"
#include "zar/frame/layout_commands.h"
#include "zar/input/mouse/control_panel_clicks.h"
#include "zar/panels/mcp_controls.h"
#include "zar/panels/mcp_page.h"
#include "zar/panels/menu.h"
#include "zar/panels/pointer.h"
#include "zar/platform/file_names.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

using enum MouseAction;
constexpr int kCommand = 0x04F2;

/// The mouse alone, over a layout 1 that shows one drawing unit to a pixel.
struct MouseTest : testing::Test, Stage {
    MouseTest() {
        cockpit.display.displayMode = 1;
        cockpit.flight.radioAlt = 1000;
        for (LayoutView& view : layout.views) view.modeTransZ = view.modeZoom2 = -500;
    }

    void moveTo(Point place) {
        paint.resize(1000, 1000);
        mouse.handle({Move, {nearest(500 + place.x), nearest(500 - place.y)}});
    }
    void click(Point place, MouseButton button = MouseButton::Left) {
        moveTo(place);
        mouse.handle({Press, {}, button});
        mouse.handle({Release, {}, button});
    }
    void drag(Point from, Point by) {
        moveTo(from);
        mouse.handle({Press, {}, MouseButton::Right});
        moveTo(from + Point{1, 0});
        moveTo(from + Point{1, 0} + by);
        mouse.handle({Release, {}, MouseButton::Right});
    }
    Frame drawPage(double scale = 1) {
        panels.mcpPageDrawn = true;
        return draw([&] { AutoPilot(scene, {}, scale); });
    }
    /// Takes the word out of the interface area.
    int sent(int offset) {
        link.fsRequest();
        const int word = sim.area.get<std::int16_t>(offset);
        sim.area.set<std::int16_t>(offset, 0);
        return word;
    }

    PanelMemory panels;
    Mouse mouse{scene, panels};
    InputState& input = cockpit.input;
    LayoutState& layout = cockpit.layout;
};

TEST_F(MouseTest, TheRightButtonDragsTheViewUnlessDisplaysAreLocked) {
    cockpit.display.displayMode = 2;
    cockpit.program.windowMaximised = false;
    drag({}, {30, -10});
    cockpit.settings.lockDisplays = true;
    drag({}, {30, -10});
    EXPECT_EQ(layout.view(2).modePanX, 30);
    EXPECT_EQ(layout.view(2).modePanY, -10);
    EXPECT_EQ(layout.view(2).modeTransX, 0);
    EXPECT_EQ(input.selectedElement, 0);
}

/// A right press that comes while a drag is still under way only restarts it, and then only
/// while something is selected: with nothing selected the menu keeps following the pointer.
TEST_F(MouseTest, ASecondRightPressRestartsOnlyADragThatHasASelection) {
    cockpit.display.displayMode = 2;
    cockpit.program.windowMaximised = false;
    moveTo({});
    mouse.handle({Press, {}, MouseButton::Right});
    moveTo({1, 0});
    mouse.handle({Press, {}, MouseButton::Right});
    moveTo({11, 0});
    moveTo({21, 0});
    EXPECT_EQ(layout.view(2).modePanX, 10) << "the move after the press only anchors";

    input.selectedElement = 0;  // as when the layout changes under the drag
    input.menuOpen = true;
    mouse.handle({Press, {}, MouseButton::Right});
    moveTo({31, 0});
    mouse.handle({Release, {}, MouseButton::Right});
    EXPECT_EQ(cockpit.settings.menuX, 10);
    EXPECT_EQ(input.selectedElement, 0);
}

TEST_F(MouseTest, PicksTheNearestElementAndMovesItAsTheScreenIsTurned) {
    cockpit.aircraft.efis767 = true;
    cockpit.settings.rotation = Rotation::Left;
    layout.element(elAirspeed767).instrX = 200;  // so it shows above the centre

    click({0, 300}, MouseButton::Right);
    EXPECT_EQ(input.selectedElement, 1);
    drag({0, 299}, {0, -10});
    EXPECT_EQ(input.selectedElement, elAirspeed767);
    EXPECT_DOUBLE_EQ(layout.element(elAirspeed767).PosX, -13);
}

/// Dragged three pixels right and three up: the panels of 81 to 89 one unit a pixel, the control
/// panel 1.2 and the rest 1.3; the standby instruments and the control panel keep whole units.
TEST_F(MouseTest, EachKindOfElementFollowsThePointerAtItsOwnRate) {
    const auto dragged = [&](int element) {
        input.selectedElement = element;
        input.dragActive = true;
        input.dragAnchorX = 0;
        moveTo({10, 10});
        moveTo({13, 13});
        input.dragActive = false;
    };
    const Settings& settings = cockpit.settings;
    const int panelX = settings.controlsX, panelY = settings.controlsY;
    const std::pair<int, double> rates[] = {{82, 1},    {89, 1}, {29, 1.3}, {41, 1.3}, {90, 1.3},
                                            {110, 1.3}, {30, 0}, {36, 0},   {40, 0}};
    for (const auto& [element, rate] : rates) dragged(element);
    dragged(kControlPanelElement);
    dragged(elTrimGauge);

    for (const auto& [element, rate] : rates) {
        EXPECT_DOUBLE_EQ(layout.element(element).PosX, 3 * rate) << element;
        EXPECT_DOUBLE_EQ(layout.element(element).PosY, 3 * rate) << element;
    }
    EXPECT_EQ(settings.controlsX - panelX, 4);
    EXPECT_EQ(settings.controlsY - panelY, 4);
    EXPECT_EQ(layout.standbyOf(elTrimGauge).standbyX, 4);
    EXPECT_EQ(layout.standbyOf(elTrimGauge).standbyY, 4);
}

/// Each layout has its own candidates, reach and way of finding a centre.
TEST_F(MouseTest, EachLayoutPicksWithinItsOwnReach) {
    for (const int id : {31, 32, 33, 34, 35, 36}) layout.element(id).instrX = 5000;
    layout.element(elStandbyAltimeter).instrX = 100;
    layout.element(elUpperEICAS).PosX = -250;  // it is found 250 right and 320 below that
    layout.element(elUpperEICAS).PosY = 320;
    for (const int id : {61, 62, 64, 65, 66}) layout.element(id).PosX = 5000;
    cockpit.display.expandedF6Active = true;

    const auto pick = [&](int number, Point pointer) {
        cockpit.display.displayMode = number;
        click(pointer, MouseButton::Right);
        return input.selectedElement;
    };
    const struct {
        int layout;
        Point pointer;
        int chosen;
    } cases[] = {{10, {149, 0}, elStandbyAltimeter}, {10, {160, 0}, 10},          {2, {100, 0}, 2},
                 {6, {0, 0}, elUpperEICAS},          {6, {0, 599}, elUpperEICAS}, {6, {0, 601}, 6}};
    for (const auto& [number, pointer, chosen] : cases) {
        EXPECT_EQ(pick(number, pointer), chosen) << number << ": " << pointer.x << " " << pointer.y;
    }

    // Beside the EICAS the standby instruments are found in the view that draws them.
    layout.view(10).modeTransX = 50;
    layout.view(10).modeTransZ = layout.view(10).modeZoom2 = -250;
    EXPECT_EQ(pick(3, {300, 0}), elStandbyAltimeter);
    EXPECT_EQ(pick(3, {500, 0}), 3);
    cockpit.program.windowMaximised = false;  // a normal window draws them with its own view
    const std::tuple<double, double, int> views[] = {{50, -100, elStandbyAltimeter}, {-100, 50, 3}};
    for (const auto& [windowed, maximised, chosen] : views) {
        layout.view(10).modePanX = windowed;
        layout.view(10).modeTransX = maximised;
        EXPECT_EQ(pick(3, {300, 0}), chosen) << "windowed " << windowed;
    }
    cockpit.program.windowMaximised = true;
    layout.view(10).modeTransX = 50;

    ElementPlacement& lever = layout.element(elGraphicalUserControls);
    lever.Active = true;
    lever.PosX = 150;
    EXPECT_EQ(pick(3, {300, 0}), elGraphicalUserControls) << "the lever wins over nearer ones";
}

TEST_F(MouseTest, PanelControlsSendTheirCommandsWhileThePageIsDrawn) {
    drawPage();
    EXPECT_EQ(sent(kCommand), 503);

    const std::pair<Point, int> clicks[] = {
        {{156, 74}, 27},  {{156, 74}, 27},  {{24, 54}, 37},   {{24, 54}, 38},  {{-69, 75}, 404},
        {{-69, 70}, 502}, {{-89, 70}, 408}, {{-98, 12}, 301}, {{210, 48}, 11}, {{156, 47}, 0}};
    for (const auto& [place, command] : clicks) {
        click(place);
        EXPECT_EQ(sent(kCommand), command) << place.x << " " << place.y;
    }
    panels.mcpPageDrawn = false;
    click({156, 74});
    EXPECT_EQ(sent(kCommand), 0);
}

/// The page's controls are found in the layout's units even while the on-screen control panel,
/// which has units of its own, is shown: here a panel unit is two of the layout's.
TEST_F(MouseTest, PanelControlsAreFoundInTheLayoutsUnitsBesideTheControlPanel) {
    cockpit.settings.flightControlsOff = false;
    cockpit.display.flightControlsShown = true;
    cockpit.settings.controlsX = cockpit.settings.controlsY = 0;
    cockpit.settings.controlsZ = -250;
    drawPage();
    sent(kCommand);
    const std::pair<Point, int> clicks[] = {{{156, 74}, 27}, {{312, 148}, 0}};
    for (const auto& [place, command] : clicks) {
        click(place);
        EXPECT_EQ(sent(kCommand), command) << place.x << " " << place.y;
    }
}

/// Handles are known by name. Enlarging the page empties the table and leaves the EFIS panel out,
/// so VNAV and FLCH take the places that its two handles had: kept indices would make the first
/// of them clicked enlarge that panel, and FLCH would send nothing.
TEST_F(MouseTest, OnTheEnlargedPageVnavAndFlchStayButtons) {
    const auto indexOf = [&](std::string_view name) {
        return input.findClickItem(name, ControlKind::Button) - input.clickItems.data();
    };
    constexpr Point kVnav{156, 47};
    constexpr Point kFlch{156, 20};
    for (const int step : {1, 2}) {
        for (const bool flchFirst : {true, false}) {
            clearClickItems(input);
            input.mcpZoomStep = 0;
            input.dcpEnlarged = false;
            drawPage();
            sent(kCommand);
            const std::array handles{indexOf("E"), indexOf("F")};
            for (int press = 0; press < step; ++press) {
                click({23, 20});
                drawPage();
            }
            ASSERT_EQ(input.mcpZoomStep, step);
            EXPECT_EQ((std::array{indexOf("VNAV"), indexOf("FLCH")}), handles);

            const std::array order =
                flchFirst ? std::array{kFlch, kVnav} : std::array{kVnav, kFlch};
            for (const Point place : order) {
                click(place);
                EXPECT_EQ(sent(kCommand), place == kFlch ? 24 : 0) << step << flchFirst;
                EXPECT_FALSE(input.dcpEnlarged) << step << flchFirst;
                EXPECT_EQ(input.clickItems.size(), mcpControls().size() + 1)
                    << "emptied at " << step << flchFirst;
            }
            const McpButton* vnav = input.findClickItem("VNAV", ControlKind::Button);
            EXPECT_TRUE(vnav && vnav->value == 1) << step << flchFirst;
        }
    }
}

/// With the page and the EFIS panel both enlarged, a press on the baro selector's ring sends
/// nothing (the range selector's commands would step the ND's range) and one on its centre is left
/// to what lies behind; both still ring the selector for a second.
TEST_F(MouseTest, OnAnEnlargedPageTheBaroSelectorSendsNothingButShowsThePress) {
    input.mcpZoomStep = 2;
    input.dcpEnlarged = true;
    input.menuOpen = true;  // a press left to what lies behind becomes a menu click
    const struct {
        Point place;
        bool leftBehind;
    } presses[] = {{{80, 70}, false}, {{95, 70}, true}};  // its centre stands at (104, 80)
    for (const auto& [place, leftBehind] : presses) {
        clearClickItems(input);
        drawPage(2);
        sent(kCommand);
        input.menuClick = false;
        moveTo(place);
        mouse.handle({Press, {}, MouseButton::Left});
        mouse.handle({Release, {}, MouseButton::Left});
        const McpButton* baro = input.findClickItem("STD", ControlKind::Selector);
        ASSERT_TRUE(baro);
        EXPECT_TRUE(baro->pressTime.within(1, scene.clock.now())) << place.x;
        EXPECT_FALSE(baro->held) << place.x;
        EXPECT_EQ(sent(kCommand), 0) << place.x;
        EXPECT_EQ(input.menuClick, leftBehind) << place.x;
    }
}

/// The enlarged EFIS panel is drawn over the speed buttons and switches: on its face, a press
/// within one of its own controls takes that control; elsewhere the page's hot spots answer.
TEST_F(MouseTest, TheEnlargedEfisPanelTakesThePressesOnItsOwnControls) {
    const struct {
        Point place;
        const char* name;
        ControlKind kind;
    } presses[] = {
        {{52, 40}, "STD", ControlKind::Selector},  // the baro knob, over THR and SPD
        {{40, 25}, "STD", ControlKind::Selector},  // over SPD and the M handle
        {{60, 65}, "THR", ControlKind::Button},    // beside the baro knob: the button beneath
        {{108, 30}, "IAS", ControlKind::Knob},     // off the face, within the baro's reach
    };
    input.dcpEnlarged = true;
    for (const auto& [place, name, kind] : presses) {
        clearClickItems(input);
        drawPage();
        moveTo(place);
        mouse.handle({Press, {}, MouseButton::Left});
        for (const McpButton& item : std::span(input.clickItems).subspan(1)) {
            const bool pressed = item.held || item.value != 0;
            EXPECT_EQ(pressed, item.name == name && item.kind == kind) << place.x << item.name;
        }
        mouse.handle({Release, {}, MouseButton::Left});
    }
}

TEST_F(MouseTest, KnobsStepAndTurnWithinTheirLimits) {
    drawPage();
    click({374, 48});
    EXPECT_EQ(input.mcpAltDisplay, 0);
    input.mcpAltDisplay = 10000;
    click({414, 48});
    EXPECT_EQ(sent(0x540A), 101);
    EXPECT_TRUE(drawPage().text("10100"));

    moveTo({394, 48});
    mouse.handle({Press, {}, MouseButton::Left});
    for (int x = 395; x <= 403; ++x) moveTo({x, 48});
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(sent(0x540A), 103) << "a slow turn adds up";

    moveTo({394, 48});
    mouse.handle({Press, {}, MouseButton::Left});
    moveTo({402, 48});
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(sent(0x540A), 105) << "a turn in one move";

    moveTo({394, 48});
    mouse.handle({Press, {}, MouseButton::Left});
    paint.resize(0, 1000);
    mouse.handle({Move, {900, 500}});
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(sent(0x540A), 0) << "a window without width turns nothing";

    moveTo({394, 48});
    mouse.handle({Press, {}, MouseButton::Left});
    panels.mcpPageDrawn = false;  // put away while held
    moveTo({420, 48});
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(sent(0x540A), 0) << "a knob that is not shown turns nothing";
    drawPage();

    // Put away and back while held: the unseen travel is not made up for, but the cockpit's
    // selections still wait for the hand that moves.
    moveTo({394, 48});
    mouse.handle({Press, {}, MouseButton::Left});
    panels.mcpPageDrawn = false;
    clock.advance(5);
    moveTo({398, 48});
    EXPECT_FALSE(input.lastKnobMoveTime.olderThan(0, clock.now()));
    panels.mcpPageDrawn = true;
    moveTo({399, 48});
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(input.mcpAltDisplay, 10500) << "a knob shown again turns by what it is seen to";

    input.mcpVertSpeed = 9900;
    click({295, 15});
    EXPECT_EQ(sent(0x540C), 9900);

    // The wheel turned past its end writes the end, which the cockpit then reports back.
    input.mcpVertSpeed = 9980;
    moveTo({295, 30});
    mouse.handle({Press, {}, MouseButton::Left});
    moveTo({295, 29});
    EXPECT_EQ(sent(0x540C), 9900);
    moveTo({395, 29});  // beside the wheel, where a release steps nothing
    mouse.handle({Release, {}, MouseButton::Left});
    EXPECT_EQ(input.mcpVertSpeed, 9900);
}

/// A release beside a knob steps it once, by where the pointer is: the heading wraps past north
/// and is written rounded, halves to even; the baro ring starts from the simulator's setting.
TEST_F(MouseTest, AReleaseBesideAKnobStepsItTowardsThatSide) {
    drawPage();
    sent(kCommand);
    cockpit.nav.baroInHg = 29.92;
    cockpit.display.baroSetting = 30.5;

    struct Case {
        Point place;
        double heading;
        double expected;
        int written;
    };
    const Case headings[] = {{{190, 48}, 0, 359, 359},
                             {{230, 48}, 359.5, 0.5, 0},
                             {{230, 48}, 359, 0, 0},
                             {{199, 48}, 100, 100, 0}};  // neither its centre nor its ring
    for (const auto& [place, heading, expected, written] : headings) {
        input.mcpHeading = heading;
        click(place);
        EXPECT_DOUBLE_EQ(input.mcpHeading, expected) << heading;
        EXPECT_EQ(sent(0x5408), written) << heading;
        EXPECT_EQ(sent(kCommand), 0) << heading;
    }

    click({-4, 85});  // right of the baro knob, too high for a step
    EXPECT_DOUBLE_EQ(input.baroKnobValue, 29.92);
    EXPECT_DOUBLE_EQ(cockpit.display.baroSetting, 30.5);
    click({-44, 70});
    EXPECT_NEAR(cockpit.display.baroSetting, 29.91, 1e-9);

    input.showMouseCoords = true;
    click({0, 0});
    EXPECT_TRUE(input.showMouseCoords);
    click({0, 0}, MouseButton::Right);
    EXPECT_FALSE(input.showMouseCoords);
}

/// The bank-limit pointer reads the heading knob's own entry, which starts at AUTO: a table
/// emptied by a handle or key shows AUTO from its first frame, not a pointer straight up.
TEST_F(MouseTest, TheBankLimitPointerShowsItsPositionFromTheFirstFrameOfAnEntry) {
    const auto pointsTo = [](const Frame& page, double compass) {
        constexpr Point kHeadingKnob{210, 48};
        const Point middle = kHeadingKnob + compassPoint(16.6, compass);
        const auto onTheRing = [&](const Mark& bar) {
            const Point off = bar.box().centre() - middle;
            return std::hypot(off.x, off.y) < 0.5;
        };
        return page.polygons().in(Hue::Black).where("the bar", onTheRing).count() > 0;
    };
    // Entry 0 stands in for the mode selector, which the data cycle puts on MAP without a panel
    // program: the knob's first frame must not take its position from there.
    input.clickItems[0].value2 = 3;
    EXPECT_TRUE(pointsTo(drawPage(), -90));
    input.findClickItem("HDG", ControlKind::Knob)->value2 = 6;
    EXPECT_TRUE(pointsTo(drawPage(), 60));
    for (const int step : {0, 1}) {
        input.mcpZoomStep = step;
        clearClickItems(input);
        EXPECT_TRUE(pointsTo(drawPage(), -90)) << step;
    }
}

TEST_F(MouseTest, DisplayWindowsShowTheSelections) {
    cockpit.link.connected = false;
    input.mcpVertSpeed = 1550;
    input.mcpHeading = 5;
    input.mcpMach = 780;
    input.mcpMachMode = true;
    const Frame page = drawPage();
    for (const char* text : {"+1500", "000", "005", ".78"}) EXPECT_TRUE(page.text(text));
    input.mcpVertSpeed = 99;
    EXPECT_TRUE(drawPage().text("0000"));
}

/// The speed window and the speed knob's grips show the selection as the page finds it; only
/// then is it raised to the knob's lowest setting, so a frame later the window shows that.
TEST_F(MouseTest, TheSpeedSelectionIsRaisedToItsLowestAfterItIsShown) {
    cockpit.link.connected = false;
    // A grip of the speed knob lies every 30 degrees, turned 5 degrees a knot.
    const auto hasGripAt = [](const Frame& page, double degrees) {
        constexpr Point kSpeedKnob{108, 30};
        const Point rim = kSpeedKnob + compassPoint(14, degrees);
        return page.line(rim, kSpeedKnob + compassPoint(12, degrees)).count() > 0;
    };
    struct Case {
        bool mach;
        double knots, thousandths;
        const char* shown;
        const char* next;
    };
    const Case cases[] = {{false, 80, 300, "080", "100"},
                          {false, 250, 300, "250", "250"},
                          {true, 80, 300, ".30", ".40"},
                          {true, 120, 780, ".78", ".78"}};
    for (const auto& [mach, knots, thousandths, shown, next] : cases) {
        input.mcpMachMode = mach;
        input.mcpAirspeed = knots;
        input.mcpMach = thousandths;
        const Frame first = drawPage();
        EXPECT_TRUE(first.text(shown)) << shown;
        EXPECT_TRUE(hasGripAt(first, knots * 5)) << knots;
        EXPECT_EQ(input.mcpAirspeed, std::max(knots, 100.0));
        EXPECT_EQ(input.mcpMach, std::max(thousandths, 400.0));
        EXPECT_TRUE(drawPage().text(next)) << next;
    }
}

/// The texts of `all` from `first` to `last`, in the order drawn.
std::vector<std::string> textsFrom(const std::vector<std::string>& all, std::string_view first,
                                   std::string_view last) {
    const auto begin = std::ranges::find(all, first);
    const auto end = std::find(begin, all.end(), last);
    return {begin, end == all.end() ? end : end + 1};
}

TEST_F(MouseTest, ThePageDrawsItsPartsAndOverlaysInOrder) {
    drawPage();
    input.clickItem(input.clickItemIndex)->value = 1;
    cockpit.settings.arincText = cockpit.autopilot.telegramActive = true;
    cockpit.link.suiteVersion2 = 10233;
    cockpit.systems.simOut1 = 100;
    cockpit.systems.simOut11 = 5000;
    cockpit.program.programVersion = 233;
    const std::vector<std::string> texts = drawPage().texts().strings();

    // Buttons and switches, windows, markings, knobs: the markings lie over the buttons' patches.
    const std::vector<std::string> parts = {"CMD", "A/T ARM", "IAS/MACH", "ALT", "LIMIT", "DN"};
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        if (std::ranges::find(parts, text) != parts.end()) found.push_back(text);
    }
    EXPECT_EQ(found, parts);

    EXPECT_EQ(textsFrom(texts, "PGUP PGDN   - ZOOM", "ENTER TO SAVE SETTINGS AND CLOSE"),
              (std::vector<std::string>{"PGUP PGDN   - ZOOM", "S/H         - SHOW HIDE ARINC MCDU",
                                        "T           - TOGGLE TELEGRAM DATA",
                                        "ENTER TO SAVE SETTINGS AND CLOSE"}));
    EXPECT_EQ(textsFrom(texts, "COMM", "CHEAT SHEET"),
              (std::vector<std::string>{"COMM", "REPOSITION", "START ENGINES", "ENG1 OFF",
                                        "ENG2 OFF", "SYNC", "AP BYPASS ON", "IN AIR", "GEAR UP",
                                        "00.00.00 UTC", ".  .", "FLAPS OUT", "SPOILER OUT",
                                        "ZAR VER233", "MCP VER233", "CHEAT SHEET"}));
}

TEST_F(MouseTest, TheEfisPanelDrawsItsModeLabelsBeforeItsKeys) {
    const std::vector<std::string> texts = drawPage().texts().strings();
    EXPECT_EQ(textsFrom(texts, "RANGE", "WPT"),
              (std::vector<std::string>{"RANGE", "DEC", "INC", "BARO", "CTR", "TFC", "STD", "MAP",
                                        "VOR", "APP", "MAP", "PLN", "WXR", "NAV AID", "ARPT",
                                        "RTE DATA", "WPT"}));
}

/// The EFIS panel sets no width of its own for its rules and rims: they take the width last set,
/// by whatever was drawn before the page, by a selector's press ring before them or, on the
/// enlarged panel, by the knobs.
TEST_F(MouseTest, TheEfisPanelsRulesAndRimsTakeTheWidthInForce) {
    const auto rimWidths = [](const Frame& page, Point centre, double radius) {
        const Rect around = Rect::around(centre, 2 * radius + 2, 2 * radius + 2);
        std::vector<double> widths;
        for (const Mark& rim : page.lines().in(Colour::grey(0.6)).inside(around)) {
            if (std::ranges::find(widths, rim.ink.lineWidth) == widths.end()) {
                widths.push_back(rim.ink.lineWidth);
            }
        }
        return widths;
    };
    const Frame plain = drawPage();
    EXPECT_EQ(rimWidths(plain, {-56, 51}, 12), std::vector<double>{1});

    // In place, before anything of the page has set a width, they take the one the page found.
    const Frame afterWideLines = draw([&] {
        scene.paint.rawLineWidth(3);
        AutoPilot(scene, {}, 1);
    });
    EXPECT_EQ(afterWideLines.line({-101, 30}, {-64, 30}).first().ink.lineWidth, 3);
    EXPECT_EQ(rimWidths(afterWideLines, {-89, 70}, 10), std::vector<double>{3});

    input.findClickItem("CTR", ControlKind::Selector)->pressTime.set(clock.now() - 0.5);
    const Frame pressed = drawPage();
    EXPECT_EQ(rimWidths(pressed, {-56, 51}, 12), std::vector<double>{2}) << "under its own ring";
    EXPECT_EQ(rimWidths(pressed, {-89, 70}, 10), std::vector<double>{2}) << "after it";
    EXPECT_EQ(pressed.line({-101, 30}, {-64, 30}).first().ink.lineWidth, 1);

    clearClickItems(input);
    input.dcpEnlarged = true;
    drawPage();
    input.findClickItem("ALT", ControlKind::Knob)->held = true;
    const Frame enlarged = drawPage();
    EXPECT_EQ(enlarged.line({-102, -40}, {-28, -40}).in(Hue::White).first().ink.lineWidth, 2);
}

/// The page's two handles are rimmed at width 2, set after the buttons; the EFIS panel's two take
/// the width in force there, so they stay at 1.
TEST_F(MouseTest, ThePagesHandlesAreRimmedAtWidthTwo) {
    const Frame page = drawPage();
    const std::pair<Point, double> handles[] = {
        {{5, 95}, 2}, {{23, 20}, 2}, {{-24, 45}, 1}, {{-88, 45}, 1}};
    for (const auto& [centre, width] : handles) {
        const Marks rims =
            page.lines().in(Colour{0.2, 0.2, 0.2, 0.2}).inside(Rect::around(centre, 8, 8));
        ASSERT_TRUE(rims) << centre;
        for (const Mark& rim : rims) EXPECT_EQ(rim.ink.lineWidth, width) << centre;
    }
}

/// Only the lines that the pages make as toggles have a box, whatever another line ends in.
TEST_F(MouseTest, AReadoutEndingInAMarkKeepsItAndHasNoBox) {
    cockpit.link.craftPath = "C:\\FS\\B737-";
    cockpit.handover.currentFlapsText = "5+";
    input.menuPage = "OTHER SETTINGS";
    MenuMemory memory;
    const Frame menu = draw([&] { DoMenu(scene, memory); });

    const std::pair<const char*, bool> lines[] = {
        {"MAP HDG UP", true}, {"VSS 0", true}, {"C:\\FS\\B737-", false}, {"CURR FLAPS 5+", true}};
    for (const auto& [text, boxed] : lines) {
        const Mark line = menu.text(text).first();
        const double unit = line.textSize() / 12;
        const Point corner = line.start() + Point{-9, 0} * unit;
        const Rect box{corner.x, corner.y, 8 * unit, 8 * unit};
        EXPECT_EQ(menu.lines().inside(box).count() > 0, boxed) << text;
    }
}

/// Texts leave the width of their outlines, which the crosses must not take.
TEST_F(MouseTest, ACheckBoxIsCrossedAtWidthTwo) {
    cockpit.settings.ndMapHDG = true;
    cockpit.settings.fontLineSmoothOff = false;
    input.menuPage = "OTHER SETTINGS";
    MenuMemory memory;
    const Frame menu = draw([&] { DoMenu(scene, memory); });

    const Mark line = menu.text("MAP HDG UP").first();
    const double unit = line.textSize() / 12;
    const Point corner = line.start() + Point{-9, 0} * unit;
    std::vector<double> widths;
    for (const Mark& stroke : menu.lines().inside({corner.x, corner.y, 8 * unit, 8 * unit})) {
        const Point along = stroke.points[1] - stroke.points[0];
        if (along.x != 0 && along.y != 0) widths.push_back(stroke.ink.lineWidth);
    }
    EXPECT_EQ(widths, (std::vector<double>{2, 2}));
}

/// The panel's list is drawn a second time, so its corner lines take the width that its lines left
/// the first time: the last toggle's 2, or the outlines of a text after it.
TEST_F(MouseTest, ThePanelsCornersTakeTheWidthThatTheLinesLeave) {
    struct Case {
        const char* page;
        bool fontSmoothing;
        double width;
    };
    const Case cases[] = {
        {"", false, 2},         // the main page has toggles
        {"", true, 1.5},        // and ends with a link
        {"STANDBY", true, 2},   // ends with a toggle
        {"BITMAP", false, 3},   // no file, nothing drawn: the width in force
        {"BITMAP", true, 1.5},  // the title's outlines
    };
    cockpit.settings.smoothLineWidth = 1.5;
    for (const Case& test : cases) {
        input.menuPage = test.page;
        cockpit.settings.fontLineSmoothOff = !test.fontSmoothing;
        MenuMemory memory;
        const Frame menu = draw([&] {
            paint.rawLineWidth(3);
            DoMenu(scene, memory);
        });
        for (const Colour ink : {Colour{1, 1, 1, 0.6}, Colour{0, 0, 0, 0.6}}) {
            const Marks corner = menu.lines().in(ink);
            ASSERT_EQ(corner.count(), 1u) << test.page << ink;
            EXPECT_EQ(corner.first().ink.lineWidth, test.width) << test.page << test.fontSmoothing;
        }
    }
}

/// The box sits lower by the shape of the whole window, frame and all, not of its client area.
TEST_F(MouseTest, TheMessageBoxStandsByTheWindowsOuterShape) {
    const auto baseline = [&](int clientHeight, double outerAspect) {
        paint.resize(1000, clientHeight);
        cockpit.program.windowOuterAspect = outerAspect;
        input.menuMessage = "NOTICE";
        MenuMemory memory;
        return draw([&] { glMenuMessage(scene, memory); }).text("NOTICE").first().start().y;
    };
    const double square = baseline(1000, 1);
    EXPECT_NEAR(baseline(500, 1), square, 0.01);
    EXPECT_LT(baseline(1000, 1.25), square - 10);
}

TEST_F(MouseTest, ControlPanelWorksLeversAndKeys) {
    cockpit.link.simFlag100 = true;
    cockpit.aircraft.flapCount = 3;
    cockpit.aircraft.flapTable[3].flppos = 40;
    const struct {
        Point place;
        int offset;
        int value;
    } clicks[] = {{{-30, 13}, kCommand, 121},   {{-30, -47.5}, 0x088C, 8192},
                  {{-30, -47.5}, 0x0924, 8192}, {{-110, -24}, 0x0BD0, 4844},
                  {{-280, -50}, 0x0C1A, 1024},  {{50, -150}, 0x0BDC, 16384},
                  {{-280, -90}, 0x0262, 1},     {{200, 7}, 0x0BC0, -500},
                  {{135, -50}, 0x0BE8, 0},      {{135, -78}, 0x0BE8, 16383}};
    for (const auto& [place, offset, value] : clicks) {
        operateControlPanel(scene, place);
        EXPECT_EQ(sent(offset), value) << place.x << " " << place.y;
    }
}

/// Read turned, the pointer's height on the panel comes from the window's height and its place
/// across from the window's width, in a tall window too: a click meant for X4 must not freeze.
TEST_F(MouseTest, TheTurnedPanelReadsThePointerAcrossTheWindowsWidth) {
    cockpit.settings.flightControlsOff = false;
    cockpit.display.flightControlsShown = true;
    cockpit.settings.controlsX = cockpit.settings.controlsY = 0;
    cockpit.settings.controlsZ = -400;
    input.controlsMouseRotated = true;
    const struct {
        int width;
        int x;  ///< About 0.4375 of the width across: panel y -50.
    } windows[] = {{1000, 438}, {800, 350}};
    for (const auto& [width, x] : windows) {
        paint.resize(width, 900);
        mouse.handle({Move, {x, 765}});  // panel x -280
        mouse.handle({Press, {}, MouseButton::Left});
        mouse.handle({Release, {}, MouseButton::Left});
        EXPECT_EQ(sent(0x0C1A), 1024) << width;
        EXPECT_EQ(sent(0x0262), 0) << width;
    }
}

/// The coordinates shown while the right button is held are those of what lies under the
/// pointer: the control panel's while it is shown, the menu's while that is open.
TEST_F(MouseTest, TheCoordinatesReadOutInTheUnitsOfThePanelOrMenuUnderThePointer) {
    const auto readOut = [&] {
        return draw([&] {
            if (input.menuOpen) DoMenu(scene, panels.menu);
            drawPointerCoordinates(scene);
        });
    };
    const auto pressRight = [&](Point place) {
        moveTo(place);
        mouse.handle({Press, {}, MouseButton::Right});
    };
    layout.view(1).modeTransX = 10;

    pressRight({30, 20});
    EXPECT_TRUE(readOut().text("20.0 20.0"));
    mouse.handle({Release, {}, MouseButton::Right});

    cockpit.settings.controlsX = 100;
    cockpit.settings.controlsY = 50;
    cockpit.settings.controlsZ = -500;
    cockpit.display.controlsShown = true;
    pressRight({30, 20});
    moveTo({60, 0});  // a drag keeps the place of the press
    EXPECT_TRUE(readOut().text("-70.0 -30.0"));
    mouse.handle({Release, {}, MouseButton::Right});

    input.menuOpen = true;
    pressRight({21, 14});  // 350 units before the eye: 14.7 and 9.8 across and up
    EXPECT_TRUE(readOut().text("14.7 89.8"));
}

TEST_F(MouseTest, NearTheGroundTheGearLeverGoesDownOnce) {
    cockpit.link.connected = cockpit.settings.settingsLoaded = true;
    cockpit.settings.flightControlsOff = false;
    cockpit.flight.radioAlt = 49;
    input.controlsSlide = 0;
    input.gearLeverState = GearLever::Up;
    GaugeMemory gauges;
    for (const int word : {16383, 0}) {
        draw([&] { ControlsProc(scene, panels.controls, gauges); });
        EXPECT_EQ(sent(0x0BE8), word);
    }
    EXPECT_FALSE(cockpit.settings.flapGauge);
}

/// The lever placed apart takes its zoom for its places and reach; at no zoom it has none.
TEST_F(MouseTest, TheSeparateGearLeverIsHitWithinItsZoom) {
    ElementPlacement& lever = layout.element(elGraphicalUserControls);
    lever.Active = true;
    lever.PosX = 100;
    lever.PosY = -100;
    const struct {
        double zoom;
        Point pointer;
        GearLever after;
    } clicks[] = {{2, {100, -190}, GearLever::Down},    {2, {100, -70}, GearLever::Off},
                  {2, {139, -30}, GearLever::Up},       {0.5, {100, -111}, GearLever::Unknown},
                  {0, {100, -100}, GearLever::Unknown}, {-1, {100, -150}, GearLever::Unknown}};
    for (const auto& [zoom, pointer, after] : clicks) {
        lever.Zoom = zoom;
        input.gearLeverState = GearLever::Unknown;
        input.mouseX = pointer.x;
        input.mouseY = pointer.y;
        clickSeparateGearLever(scene);
        EXPECT_EQ(input.gearLeverState, after) << zoom << " " << pointer.y;
    }
}

/// Captions leave the width of their glyph outlines, which the keys drawn after them must not take.
TEST_F(MouseTest, EveryControlPanelKeyIsOutlinedAtWidthTwo) {
    cockpit.link.connected = cockpit.settings.settingsLoaded = true;
    cockpit.settings.flightControlsOff = false;
    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 0.5;
    input.controlsSlide = 0;
    GaugeMemory gauges;
    for (const bool wideFreezeKey : {false, true}) {
        cockpit.settings.esaP = wideFreezeKey;
        const Frame panel = draw([&] { ControlsProc(scene, panels.controls, gauges); });
        const Point x1 = panel.text("X1").first().box().centre();
        const double unit = (panel.text("X2").first().box().centre().x - x1.x) / 70;
        const Rect keys{x1.x - 32 * unit, x1.y - 97 * unit, 134 * unit, 114 * unit};
        const Marks outlines = panel.lines().inside(keys).in(Hue::Cyan);
        ASSERT_TRUE(outlines);
        for (const Mark& stroke : outlines) EXPECT_EQ(stroke.ink.lineWidth, 2) << wideFreezeKey;
    }
}

/// Every load of the settings ends with a rebuild of the artwork, which drops what the settings
/// load compiled for the panel; the panel then builds its own face, with the wide TOGA key.
TEST_F(MouseTest, TheControlPanelShowsItsOwnFaceAfterEveryLoad) {
    cockpit.link.connected = cockpit.settings.settingsLoaded = true;
    cockpit.settings.flightControlsOff = false;
    input.controlsSlide = 0;
    GaugeMemory gauges;
    const auto togaFromX1 = [&] {
        const Frame panel = draw([&] { ControlsProc(scene, panels.controls, gauges); });
        const Point x1 = panel.text("X1").first().box().centre();
        const double unit = (panel.text("X2").first().box().centre().x - x1.x) / 70;
        return (panel.text("TOGA").first().box().centre() - x1) * (1 / unit);
    };
    for (const std::optional<double> typeLoad : {std::optional<double>{}, {5.0}, {5.0}, {9.0}}) {
        cockpit.aircraft.typeLoadTime = typeLoad;
        crtControls(scene, panels.controls);
        const Point toga = togaFromX1();
        EXPECT_NEAR(toga.x, 249, 0.5) << typeLoad.value_or(0);
        EXPECT_NEAR(toga.y, 26, 0.5) << typeLoad.value_or(0);
    }
}

/// The whole program, clicked where its last frame drew something.
struct ClickTest : testing::Test, TestCockpit {
    void clickOn(std::string_view text, Modifiers modifiers = Modifiers::None) {
        const Marks drawn = frame().text(text);
        ASSERT_TRUE(drawn);
        const Point centre = drawn.first().box().centre();
        const double height = scene().paint.window().height;
        clickAt({nearest(centre.x), nearest(height - centre.y)}, modifiers);
    }
    void clickAt(PixelPoint pixel, Modifiers modifiers = Modifiers::None) {
        for (const MouseAction action : {Move, Press, Release}) {
            platform.post(MouseEvent{action, pixel, MouseButton::Left, modifiers});
        }
        run(0.1);
    }
    void openMenu() {
        run(1);
        press(Key::Escape);
        run(0.6);
    }
};

TEST_F(ClickTest, MenuChoicesAreSaved) {
    ini("Horizon=Red");
    ini("StretchYAxis=0.8");
    openMenu();
    for (const char* line : {"HORIZON RED", "HORIZON BROWN", "HORIZON GREEN"}) clickOn(line);
    clickOn("EXIT");
    EXPECT_FALSE(frame().text("PROGRAM OPTIONS"));
    close();
    EXPECT_NE(files.contents("zar.ini").find("Horizon=DBrown"), std::string::npos);
}

TEST_F(ClickTest, MenuResetsPositionsByTheKey) {
    ini("FlightControls=On");
    openMenu();
    cockpit().display.displayMode = 4;
    clickOn("RESET POSITIONS");
    EXPECT_EQ(cockpit().layout.view(4).modeTransX, -240);
    EXPECT_EQ(cockpit().settings.controlsY, -267);
}

TEST_F(ClickTest, TheFontQualityLineRebuildsTheFontWithoutAWord) {
    files.put("qvbjx.ttf", builtInFontFile());
    openMenu();
    const std::string logged = logText();
    for (int click = 0; click < 2; ++click) {
        const bool finest = cockpit().settings.fontQuality == 0;
        clickOn(finest ? "FONT QUALITY HIGH" : "FONT QUALITY LOW");
        EXPECT_EQ(cockpit().settings.fontQuality, finest ? 1 : 0);
    }
    EXPECT_EQ(logText().substr(logged.size()), "");
}

TEST_F(ClickTest, PolygonsAreSmoothedFromTheStartThenAsTheMenuSaysNotTheQualityButton) {
    ini("Quality=Lo");  // every start is in high quality
    ini("PolygonSmooth=On");
    openMenu();
    EXPECT_TRUE(cockpit().settings.qualityHi && cockpit().program.polygonSmoothing);
    BQual_Click(cockpit());
    EXPECT_TRUE(cockpit().program.polygonSmoothing);
    clickOn("POLYGON SMOOTHING");
    EXPECT_FALSE(cockpit().settings.polygonSmooth);
    EXPECT_FALSE(cockpit().program.polygonSmoothing);
    clickOn("POLYGON SMOOTHING");
    EXPECT_TRUE(cockpit().program.polygonSmoothing);
}

/// Blended, the soft edges of a text's glyphs give it many shades; unblended it has a few.
int shadesOf(const Frame& frame, std::string_view text) {
    const Rect box = frame.text(text).first().box();
    std::set<std::array<std::uint8_t, 3>> shades;
    for (double x = box.left; x < box.left + box.width; ++x) {
        for (double y = box.bottom; y < box.bottom + box.height; ++y) {
            const Rgba pixel = toRgba(frame.pixel({x, y}));
            shades.insert({pixel[0], pixel[1], pixel[2]});
        }
    }
    return static_cast<int>(shades.size());
}

/// The driver's blending and line smoothing are switched at the set-up and by the quality button,
/// and the polygon switch turns blending on but never off; reading the settings again switches
/// neither.
TEST_F(ClickTest, BlendingAndSmoothingStayAsTheSetUpAndThePolygonSwitchLeaveThem) {
    const auto shades = [&] {
        run(0.1, Look::Pixels);
        return shadesOf(frame(), "POLYGON SMOOTHING");
    };
    openMenu();
    const int smoothed = shades();
    BQual_Click(cockpit());
    ASSERT_FALSE(cockpit().settings.qualityHi);
    const int unblended = shades();
    clickOn("POLYGON SMOOTHING");
    clickOn("POLYGON SMOOTHING");
    EXPECT_FALSE(cockpit().program.polygonSmoothing);
    EXPECT_GT(shades(), 10 * unblended) << "blending stays on";
    close();

    ini("Quality=Hi");
    openMenu();
    BQual_Click(cockpit());
    press(Key::Enter, Modifiers::Ctrl);
    run(0.1);
    ASSERT_TRUE(cockpit().settings.qualityHi);
    EXPECT_LT(shades(), smoothed / 2) << "still unsmoothed until the next start";
}

TEST_F(ClickTest, EachSubPageSwitchesItsOwnOptionAndLeadsBack) {
    struct Case {
        const char* opener;
        const char* title;
        const char* line;
        bool& (*option)(Cockpit&);
    };
    const Case cases[] = {
        {">OPENGL OPTIONS", "OPENGL", "POLYGON SMOOTHING",
         [](Cockpit& c) -> bool& { return c.settings.polygonSmooth; }},
        {">STANDBY", "STANDBY", "STANDBY F7 PAGE",
         [](Cockpit& c) -> bool& { return c.settings.standbyPage7; }},
        {">OTHER SETTINGS", "OTHER SETTINGS", "SHOW CHRONOMETER",
         [](Cockpit& c) -> bool& { return c.settings.showChrono; }},
        {">ENABLE/DISABLE ELEMENTS", "ELEMENTS", "F/O ND",
         [](Cockpit& c) -> bool& { return c.layout.element(elFirstOfficerND).Hide; }},
    };
    ini("ExpandedF6=On");
    openMenu();
    cockpit().display.displayMode = 6;
    for (const Case& page : cases) {
        SCOPED_TRACE(page.opener);
        const bool before = page.option(cockpit());
        clickOn(page.opener);
        clickOn(page.line);
        EXPECT_NE(page.option(cockpit()), before);
        EXPECT_TRUE(frame().text(page.line));
        clickOn(page.title);  // on no line
        EXPECT_TRUE(frame().text("PROGRAM OPTIONS"));
    }
}

/// Outside the six-display layout the page is shown but offered nowhere: its lines do nothing,
/// least of all what the main page's lines of the same numbers would do.
TEST_F(ClickTest, TheElementsPageOutsideItsLayoutActsOnNoLine) {
    ini("ExpandedF6=On");
    openMenu();
    cockpit().display.displayMode = 1;
    clickOn(">ENABLE/DISABLE ELEMENTS");
    const Settings before = cockpit().settings;
    for (const char* line : {"CAPTAIN ZAR", "UPPER EICAS", "LOWER EICAS", "F/O ND", "F/O ZAR"}) {
        clickOn(line);
        EXPECT_TRUE(frame().text("ELEMENTS")) << line;
    }
    EXPECT_EQ(cockpit().settings.lockDisplays, before.lockDisplays);
    EXPECT_EQ(cockpit().settings.fontQuality, before.fontQuality);
    EXPECT_EQ(cockpit().settings.fontLineSmoothOff, before.fontLineSmoothOff);
    EXPECT_FALSE(cockpit().layout.element(elFirstOfficerND).Hide);
    clickOn("ELEMENTS");  // on no line
    EXPECT_TRUE(frame().text("PROGRAM OPTIONS"));
}

/// Right of the columns' divide the two lowest rows of the left column still take the pointer,
/// where no line of the right column stands.
TEST_F(ClickTest, TheLowestLeftLinesReachAcrossWhereTheRightColumnIsEmpty) {
    openMenu();
    const double across = frame().text("CAPTAIN DISPLAY").first().start().x -
                          frame().text(">OPENGL OPTIONS").first().start().x;
    clickOn(">OPENGL OPTIONS");
    const Point mainMenu = frame().text("MAIN MENU").first().box().centre();
    const double height = scene().paint.window().height;
    const PixelPoint beside{nearest(mainMenu.x + across), nearest(height - mainMenu.y)};
    platform.post(MouseEvent{Move, beside});
    run(0.1);
    EXPECT_TRUE(frame().text("MAIN MENU").in(Colour{0, 0.7, 0}));
    clickAt(beside);
    EXPECT_TRUE(frame().text("PROGRAM OPTIONS"));
}

TEST_F(ClickTest, EveryListedBezelCanBeChosen) {
    for (int n = 1; n <= 70; ++n) files.write("Frame" + std::to_string(100 + n) + ".img", "x");
    openMenu();
    for (const std::string number : {"101", "143"}) {
        clickOn(">SELECT BITMAP FRAME");
        clickOn("FRAME" + number + ".IMG");
        EXPECT_EQ(cockpit().settings.frameFile, "Frame" + number + ".img");
    }
}

// The menu draws its lines and messages in the capitals of the code page, which the font has.
TEST_F(ClickTest, TheMenuShowsAccentedLettersInTheirCapitals) {
    run(1);
    cockpit().input.menuMessage = "Fen\xEAtre";
    run(0.1);
    EXPECT_TRUE(frame().text("FEN\xCATRE"));

    files.write("\xE9tat.img", "x");
    openMenu();
    clickOn(">SELECT BITMAP FRAME");
    clickOn("\xC9TAT.IMG");
    EXPECT_EQ(cockpit().settings.frameFile, "\xE9tat.img");
}

TEST_F(ClickTest, ElementListSelectsByName) {
    run(1);
    press(Key::F3);
    clickAt({500, 400}, Modifiers::Ctrl);
    clickOn("32 - Standby Altimeter");
    EXPECT_EQ(cockpit().input.selectedElement, elStandbyAltimeter);
    EXPECT_FALSE(frame().text("3  - EICAS"));
}

TEST_F(ClickTest, AMessageStaysTenSecondsHoweverOftenItIsRaised) {
    run(1);
    for (int raised = 0; raised < 2; ++raised) {
        cockpit().input.menuMessage = "Notice";
        run(0.1);
        skip(4.5);
    }
    EXPECT_TRUE(frame().text("NOTICE"));
    run(1.2);
    EXPECT_FALSE(frame().text("NOTICE"));

    // Opening the menu drops a message; the same text raised long after is shown in full.
    cockpit().input.menuMessage = "Notice";
    run(0.1);
    press(Key::Escape);
    run(0.1);
    press(Key::Escape);
    skip(15);
    cockpit().input.menuMessage = "Notice";
    run(0.1);
    skip(2);
    EXPECT_TRUE(frame().text("NOTICE"));
}

TEST_F(ClickTest, CustomerPanelStartsItsCompanionsOnceAndIsPlacedByKeys) {
    ini("Code=custom1");
    files.write("mcdu", "x");
    run(1);
    EXPECT_TRUE(files.contents("pfdversion.txt").starts_with("zar233"));
    EXPECT_NE(logText().find("mcp not found"), std::string::npos);
    ASSERT_EQ(platform.record.started.size(), 1u);
    EXPECT_EQ(platform.record.started[0].arguments[0], "/s0.8");

    cockpit().input.clickItem(cockpit().input.clickItemIndex)->value = 1;
    const double startX = cockpit().input.itemLayerX;
    const int placements = timesLogged("CDU set topmost");
    skip(6);
    EXPECT_TRUE(frame().text("SURFACE SCREEN DIMENSIONS"));
    const std::size_t stopped = platform.record.stopped.size();
    EXPECT_EQ(timesLogged("CDU set topmost"), placements);  // the set-up places nothing
    for (const Key key : {Key::Right, Key::Right, Key::PageUp, Key::U, Key::Enter}) press(key);
    run(0.1);
    ASSERT_EQ(platform.record.stopped.size(), stopped + 1);
    EXPECT_EQ(platform.record.stopped.back().imageName, programFileName(kMcduClientName));
    EXPECT_FALSE(cockpit().settings.arincText);
    EXPECT_EQ(cockpit().input.itemLayerX, startX + 2);
    EXPECT_NEAR(cockpit().input.itemLayerScale, 1.005, 1e-6);
    EXPECT_FALSE(frame().text("SURFACE SCREEN DIMENSIONS"));
}

/// The later placement reaches the set-up as a key, which the set-up takes as any other: the panel
/// takes the set-up's placement, nothing is placed, and the telegram option, which nobody asked
/// to change, stays; also when the set-up begins between the placement's frame and its key.
// The client is an outside program that reads its size as the system writes numbers.
TEST_F(ClickTest, TheCduClientTakesItsSizeWithTheRegionalDecimalSeparator) {
    platform.regionalDecimalSeparator = ",";
    ini("Code=custom1");
    files.write("mcdu", "x");
    run(1);
    ASSERT_EQ(platform.record.started.size(), 1u);
    EXPECT_EQ(platform.record.started[0].arguments[0], "/s0,8");
}

TEST_F(ClickTest, TheLaterPlacementInTheSetUpLeavesTheTelegramOption) {
    ini("Code=custom1");
    for (const bool setUpFirst : {true, false}) {
        SCOPED_TRACE(setUpFirst ? "set up before the placement is due" : "set up before its key");
        run(1);
        InputState& input = cockpit().input;
        ElementPlacement& panel = cockpit().layout.element(elArincAutopilot);
        panel.Zoom = 0;  // drawn at its own size
        const auto setUp = [&] { input.clickItem(input.clickItemIndex)->value = 1; };
        if (setUpFirst) setUp();
        skip(6);
        if (!setUpFirst) setUp();
        const int placements = timesLogged("CDU set topmost");
        run(0.1);
        EXPECT_FALSE(cockpit().settings.arincText);
        EXPECT_EQ(panel.Zoom, 1);
        EXPECT_EQ(timesLogged("CDU set topmost"), placements);
        close();
    }
}

/// Without a mode control panel program the ND mode selector is put on MAP, also after the table
/// was emptied. On the enlarged page, which has no EFIS panel, no other control stands in for it.
TEST_F(ClickTest, AnEmptiedTableLightsNoControlInTheModeSelectorsPlace) {
    ini("Code=custom1");
    run(1);
    InputState& input = cockpit().input;
    ASSERT_TRUE(input.findClickItem("CTR", ControlKind::Selector));
    sim.area.set<std::int16_t>(kCommand, 0);
    input.mcpZoomStep = 1;  // as the "M" handle enlarges the page
    clearClickItems(input);
    run(0.5);
    const McpButton* thrust = input.findClickItem("THR", ControlKind::Button);
    ASSERT_TRUE(thrust);
    EXPECT_EQ(thrust->value2, 0);
    EXPECT_EQ(sim.area.get<std::int16_t>(kCommand), 403);
}

TEST_F(ClickTest, TheMcduWindowIsPlacedTwiceAtFirstAndOnceMoreThanFiveSecondsLater) {
    for (const char* line : {"Code=custom1", "MCDU_Y=700", "MCDU_W=9000", "MCDU_H=7500"}) ini(line);
    run(1);
    EXPECT_EQ(timesLogged("CDU set topmost"), 2);
    // Without a left edge of its own, the window stands lower; a size factor of 0 is 0.8.
    EXPECT_EQ(platform.record.holderWindow.normalBounds, (WindowPixels{733, 300, 480, 400}));
    EXPECT_TRUE(platform.record.holderWindow.topmost);
    for (const auto& [seconds, placements] : {std::pair{3.0, 2}, {3.0, 3}, {10.0, 3}}) {
        skip(seconds);
        run(0.1);  // the key acts in the frame after
        EXPECT_EQ(timesLogged("CDU set topmost"), placements);
    }
}

/// The later placement waits for the client's window across midnight too (the page is first drawn
/// less than three seconds before it).
TEST_F(ClickTest, TheLaterPlacementWaitsItsSecondsAcrossMidnight) {
    ini("Code=custom1");
    clock.set(kSecondsPerDay - 7);
    run(1);
    ASSERT_EQ(timesLogged("CDU set topmost"), 2);
    skip(3);
    run(0.1);
    EXPECT_EQ(timesLogged("CDU set topmost"), 2);
    skip(2);
    run(0.1);
    EXPECT_EQ(timesLogged("CDU set topmost"), 3);
}

TEST_F(ClickTest, AVersionFileThatCannotBeWrittenHoldsNoCompanionBack) {
    ini("Code=custom1");
    files.write("mcdu", "x");
    files.put("pfdversion.txt", "zar1\r\n");
    files.attributes("pfdversion.txt").readOnly = true;
    run(1);
    EXPECT_EQ(files.contents("pfdversion.txt"), "zar1\r\n");
    EXPECT_EQ(cockpit().program.programVersion, 233);
    EXPECT_EQ(platform.record.started.size(), 1u);
    EXPECT_EQ(timesLogged("CDU set topmost"), 2);
}

TEST_F(ClickTest, ACompanionThatDoesNotStartIsLoggedAsSuch) {
    ini("Code=custom1");
    files.write(programFileName("mcp"), "x");
    files.write("mcdu", "x");
    platform.programsStart = false;
    run(1);
    ASSERT_EQ(platform.record.started.size(), 2u);
    const std::string log = logText();
    EXPECT_NE(log.find("mcp failed to start"), std::string::npos);
    EXPECT_EQ(log.find("mcp called"), std::string::npos);
    EXPECT_NE(
        log.find("failed to start " + std::string(fileNameOf(platform.record.started[1].program))),
        std::string::npos);
    EXPECT_EQ(log.find("loaded "), std::string::npos);
}

}  // namespace
}  // namespace zar
