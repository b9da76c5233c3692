#include "zar/panels/menu_pages.h"

#include <algorithm>

#include "zar/base/file_system.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using Action = std::function<void()>;

constexpr std::string_view kMainPage;
constexpr std::string_view kElementsPage = "ELEMENTS";
constexpr std::string_view kOpenGlPage = "OPENGL";
constexpr std::string_view kStandbyPage = "STANDBY";
constexpr std::string_view kOtherPage = "OTHER SETTINGS";
constexpr std::string_view kBitmapPage = "BITMAP";

constexpr int kSixDisplayLayout = 6;
constexpr int kStandbyLayout = 10;

// Kinds of line

MenuLine command(std::string text, Action click) { return {std::move(text), {}, std::move(click)}; }

/// A click flips `option`; what follows from that is `then`.
MenuLine toggle(std::string caption, bool& option, Action then = {}) {
    return {std::move(caption), option, [&option, then = std::move(then)] {
                option = !option;
                if (then) then();
            }};
}

/// The same for an option that switches off what the caption names.
MenuLine toggleOff(std::string caption, bool& option, Action then = {}) {
    MenuLine line = toggle(std::move(caption), option, std::move(then));
    line.ticked = !option;
    return line;
}

/// A line without text still takes clicks.
MenuLine blankUnless(bool shown, MenuLine line) {
    return shown ? line : MenuLine{.click = std::move(line.click)};
}

Action relist(Cockpit& cockpit) {
    return [&cockpit] { cockpit.requests.relist = true; };
}

/// The driver's polygon smoothing follows the option at once; smoothed polygons need blending,
/// which stays on after them.
Action switchPolygonSmoothing(Cockpit& cockpit) {
    return [&cockpit] {
        ProgramState& program = cockpit.program;
        program.polygonSmoothing = cockpit.settings.polygonSmooth;
        program.blending = program.blending || program.polygonSmoothing;
        program.textBlending = program.textBlending || program.polygonSmoothing;
        cockpit.requests.relist = true;
    };
}

Action show(Cockpit& cockpit, std::string_view page) {
    return [&cockpit, page] { cockpit.input.menuPage = page; };
}

/// A line that names a choice and steps to the next one.
template <class Choice, std::size_t Count>
MenuLine cycle(Cockpit& cockpit, Choice& choice, const std::array<const char*, Count>& names) {
    const std::size_t index = static_cast<std::size_t>(choice) % Count;
    return command(names[index], [&cockpit, &choice, index] {
        choice = static_cast<Choice>((index + 1) % Count);
        cockpit.requests.relist = true;
    });
}

MenuPage pageWhereEveryClick(const Action& action) {
    MenuPage page;
    page.fill({.click = action});
    return page;
}

MenuPage subPage(Cockpit& cockpit) { return {MenuLine{.click = show(cockpit, kMainPage)}}; }

// The main page

MenuLine elementsLine(Cockpit& cockpit) {
    const int layout = cockpit.display.displayMode;
    if (cockpit.settings.expandedF6) {
        return blankUnless(layout != 0,
                           command(">Enable/Disable Elements", show(cockpit, kElementsPage)));
    }
    if (layout != kSixDisplayLayout) return {};
    return command("Expanded F6 Mode", [&] { cockpit.settings.expandedF6 = true; });
}

MenuLine fontQualityLine(Cockpit& cockpit) {
    const bool finest = cockpit.settings.fontQuality == 0;
    return command(finest ? "Font Quality HIGH" : "Font Quality LOW", [&cockpit, finest] {
        cockpit.settings.fontQuality = finest ? 1 : 0;
        cockpit.requests.rebuildFont = true;
    });
}

std::string_view styleAfter(std::string_view style) {
    if (style.empty() || style == "PFDND") return "737EFIS";
    if (style == "737EFIS") return "767EFIS";
    if (style == "767EFIS") return "767EADI";
    return style == "767EADI" ? "STEAM" : "";
}

/// Only a twin has a classic panel to force.
MenuLine forcedStyleLine(Cockpit& cockpit) {
    std::string& style = cockpit.settings.forceEFIS;
    AircraftType& aircraft = cockpit.aircraft;
    const bool twin = cockpit.engines.engineCount() == 2;
    if (!twin) {
        aircraft.efis737 = false;
        style.clear();
    }
    const auto step = [&] {
        style = styleAfter(style);
        aircraft.typeReloadPending = true;
        aircraft.efis767 = aircraft.efis737 = aircraft.efisEADI = false;
    };
    return blankUnless(twin,
                       command(style.empty() ? "NORM ZAR/ND OR CDU" : "FORCE " + style, step));
}

MenuLine ndModesLine(Cockpit& cockpit) {
    EfisState& efis = cockpit.display.efis;
    if (!cockpit.settings.allowOldND) {
        return command("Enable old ND modes", [&] { cockpit.settings.allowOldND = true; });
    }
    if (efis.ndModeName.empty()) return command("Classic ND mode", [&] { efis.ndModeName = "MA"; });
    return command("APP/VOR/MAP/PLN", [&] {
        efis.ndModeName.clear();
        efis.ndFormat = NdFormat::Expanded;
        cockpit.map.routeListState = 0;
    });
}

void fillLeftColumn(MenuPage& page, Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    bool& radarOn = cockpit.display.efis.wxrOn;

    page[1] = command("Reset Positions", [&] {
        cockpit.requests.keys.push_back({Key::R, Modifiers::CtrlShift});
    });
    page[2] = elementsLine(cockpit);
    page[3] = command(">OpenGL Options", show(cockpit, kOpenGlPage));
    page[4] = toggle("Display Locked", settings.lockDisplays);
    page[5] = fontQualityLine(cockpit);
    page[6] = toggleOff("Font Smoothing", settings.fontLineSmoothOff, relist(cockpit));
    page[7] = toggle("Font Smoothing via Polygon", settings.fontPolygonSmooth, relist(cockpit));
    page[8] = toggle("Show Bitmap Frame", settings.framedVar, [&] {
        settings.framed = settings.framedVar;
        cockpit.requests.relist = true;
    });
    page[9] = command(">Select Bitmap Frame", show(cockpit, kBitmapPage));
    page[10] = toggle("Bitmap Smoothing", settings.bitmapSmooth,
                      [&] { cockpit.display.frameVar = false; });
    page[11] = command(">STANDBY", show(cockpit, kStandbyPage));
    page[13] = toggle("Polygon Smoothing", settings.polygonSmooth, switchPolygonSmoothing(cockpit));
    page[14] = toggle("RAW N1 N2 and EGT Values", settings.noEngineValueBuffering);
    page[15] = toggle("Ignore Engine Startup Param", settings.ignoreEngineStartParam);
    page[16] = toggleOff("Terrain Display in ND", settings.terrainOff);
    page[17] = toggle("Weather Radar Display in ND", radarOn, [&] {
        if (radarOn) cockpit.requests.loadWeatherPicture = true;
    });
    page[18] = toggle("Show Weather Radar Sweep", settings.showSweep);
    page[19] = blankUnless(false, toggle({}, settings.isis));
}

void fillRightColumn(MenuPage& page, Cockpit& cockpit) {
    constexpr std::array kHorizons = {"Horizon Red", "Horizon Brown", "Horizon Green",
                                      "Horizon Dark Brown", "Horizon Orange"};
    constexpr std::array kRotations = {"Not Rotated", "Rotated Left", "Rotated Right",
                                       "Rotated 180"};
    Settings& settings = cockpit.settings;
    AircraftType& aircraft = cockpit.aircraft;

    page[23] = toggle("Captain Display", cockpit.display.captainSide, [&] {
        settings.captainSide2 = cockpit.display.captainSide;
        cockpit.requests.relist = true;
    });
    page[24] = toggle("Grey ZAR", settings.greyTape, relist(cockpit));
    page[25] = toggle("F/D Crossbar", settings.fdCross);
    page[26] = toggle("Lighting Effects (Steam)", settings.lightingEffects);
    page[27] = forcedStyleLine(cockpit);
    page[28] = blankUnless(aircraft.efis767, toggle("Radio Altimeter", aircraft.raGauge));
    page[29] = ndModesLine(cockpit);
    page[30] = toggle("Weight in KG", settings.kgs);
    page[32] = cycle(cockpit, settings.horizon, kHorizons);
    page[33] = cycle(cockpit, settings.skyLight, std::array{"Sky Dark Blue", "Sky Light Blue"});
    page[34] = cycle(cockpit, settings.rotation, kRotations);
    page[36] = toggle("MCP Values in EICAS", settings.showMCPValues);
    page[37] = toggle("HUD Mode", settings.hudMode);
    page[38] = toggle("HUD Mirrored", settings.hudMirror);
    page[39] = {};
    page[40] = toggleOff("Show Flight Controls", settings.flightControlsOff);
    page[42] = command(">Other Settings", show(cockpit, kOtherPage));
}

MenuPage mainPage(Cockpit& cockpit) {
    MenuPage page = pageWhereEveryClick([&] { cockpit.input.menuOpen = false; });
    fillLeftColumn(page, cockpit);
    fillRightColumn(page, cockpit);
    return page;
}

// The other pages

MenuPage elementsPage(Cockpit& cockpit) {
    const auto shown = [&](const char* caption, ElementId id) {
        return toggleOff(caption, cockpit.layout.element(id).Hide);
    };
    MenuPage page = pageWhereEveryClick(show(cockpit, kMainPage));
    page[1] = shown("CAPTAIN ZAR", elCaptainZAR);
    page[2] = shown("CAPTAIN ND", elCaptainND);
    page[3] = shown("UPPER EICAS", elUpperEICAS);
    page[4] = shown("LOWER EICAS", elLowerEICAS);
    page[5] = shown("F/O ND", elFirstOfficerND);
    page[6] = shown("F/O ZAR", elFirstOfficerZAR);
    page[7] = page[8] = page[9] = {};
    page[12] = {"Expanded Mode", cockpit.settings.expandedF6, [&cockpit] {
                    cockpit.settings.expandedF6 = false;
                    cockpit.input.menuPage = kMainPage;
                }};

    if (cockpit.display.displayMode != kSixDisplayLayout) {
        std::for_each(page.begin() + 1, page.end(), [](MenuLine& line) { line.click = {}; });
    }
    return page;
}

MenuPage openGlPage(Cockpit& cockpit) {
    MenuPage page = subPage(cockpit);
    page[1] = toggleOff("OpenGL Dimming", cockpit.settings.noDimming, [&] {
        cockpit.display.savedBrightness = 1;
        cockpit.display.brightness = 0;
        cockpit.display.brightnessExt = {};
        cockpit.requests.relist = true;
    });
    page[2] = toggle("Polygon Smoothing", cockpit.settings.polygonSmooth,
                     switchPolygonSmoothing(cockpit));
    page[22] = command("MAIN MENU", show(cockpit, kMainPage));
    return page;
}

void resetStandbyGauges(LayoutState& layout) {
    LayoutView& view = layout.view(kStandbyLayout);
    view.modeTransX = -380;
    view.modeTransY = 0;
    view.modeTransZ = -860;
    layout.standby.fill({});
    layout.standbyOf(elStandbyFlapsGauge) = {0, -100};
    layout.standbyOf(elTrimGauge) = {200, -100};
}

MenuPage standbyPage(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    LayoutState& layout = cockpit.layout;

    MenuPage page = subPage(cockpit);
    page[1] = toggle("Standby Analog Horizon", settings.analogHorizon);
    page[2] = toggle("Standby On All Pages", settings.standbyOnPFDND);
    page[3] = toggle("Standby F7 Page", settings.standbyPage7);
    page[5] = command(">RESET STANDBY GAUGES", [&] { resetStandbyGauges(layout); });
    page[6] = toggle("Alternate Trim Gauge", settings.alternateTrim);
    page[7] = toggle("Hide Gear Display", settings.hideGear);
    page[11] = {"Standby Instruments", layout.standbyShown != 0,
                [&] { layout.standbyShown = layout.standbyShown == 0 ? 1 : 0; }};
    page[12] = toggleOff("Standby Altimeter/Speed", settings.standbySpdAltRMI);
    page[13] = toggle("Analog Flap Gauge", settings.flapGauge);
    page[14] = toggle("Hide Flap/Trim Gauge", settings.flapGaugeHide);
    page[15] = toggle("Analog Trim Gauge", settings.trimGauge);
    page[16] = command(">RESET FLAP GAUGE POSITION", [&] {
        layout.standbyOf(elStandbyFlapsGauge) = {400, 200};
    });
    page[17] = command(">RESET TRIM GAUGE POSITION", [&] {
        layout.standbyOf(elTrimGauge) = {400, 300};
    });
    page[19] = toggle("Integrated Standby Instruments", settings.isis);
    page[20] = toggle("Use LE Flap Indicators", settings.standbyFlapIndicators);
    return page;
}

void fillReadouts(MenuPage& page, const Cockpit& cockpit) {
    page[28] = {"VSS" + numberText(cockpit.aircraft.stallSpeed), false};
    page[29] = {"CURR FLAPS " + cockpit.handover.currentFlapsText, false};
    page[32] = {"FLIGHT MODEL"};
    page[33] = {cockpit.link.craftPath};
    if (!cockpit.link.craftMatch) return;
    page[34] = {"737 WITH HIGH EGT"};
    page[35] = {numberText(floorToInt(cockpit.engines.egt1Raw * 10) / 10.0)};
}

MenuPage otherSettingsPage(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    int& benchmarkResult = cockpit.program.scratchLong;

    MenuPage page = subPage(cockpit);
    page[1] = toggle("Map HDG Up", settings.ndMapHDG, relist(cockpit));
    page[2] = toggle("737NG ND Colours", settings.ngNDColours, [&] {
        cockpit.map.invalidateLists();
        cockpit.requests.loadNavaids = true;
    });
    page[3] = toggleOff("Value Smoothing", settings.valueSmoothingOff);
    page[4] = toggle("737 ND Arc", settings.ndArc, relist(cockpit));
    page[5] = toggle("ND Arc TCAS ONLY", settings.ndArcTCAS, relist(cockpit));
    page[6] = toggle("Old ND Fuel Gauge", settings.oldFuelGauge, relist(cockpit));
    page[7] = toggle("No FuelFlow on Upper EICAS", settings.noFFOnUpper, relist(cockpit));
    page[8] = toggle("New Flap Speeds", settings.newFlapSpeed);
    page[9] = toggle("Analog Horizon for 767 EFIS", settings.analogHorizon767);
    page[13] = toggle("New ZAR ND Ratio", settings.newPFDNDRatio, relist(cockpit));
    page[14] = toggle("Use Copilot OBS Selector", settings.useCoPilotOBS);
    page[16] = toggle("North 360 Degrees", settings.north360);
    page[17] = toggle("Show Angle Of Attack", settings.aoaShow, [&] {
        if (settings.aoaShow) settings.roundAGL = false;
    });
    page[18] = toggle("Round AGL Gauge", settings.roundAGL);
    page[19] = toggle("Show Text 737 Controls", settings.showControls);
    page[22] = command("MAIN MENU", show(cockpit, kMainPage));
    page[23] = {"Benchmark", benchmarkResult != 0, [&] { benchmarkResult = ~benchmarkResult; }};
    page[24] = toggle("Demo Flight Mode", settings.demoFlight);
    page[26] = toggle("Show Chronometer", settings.showChrono);
    fillReadouts(page, cockpit);
    return page;
}

MenuPage bitmapPage(Cockpit& cockpit, FileSystem& files) {
    MenuPage page = pageWhereEveryClick(show(cockpit, kMainPage));
    std::size_t number = 0;
    for (const std::string& name : files.matching("", "*.img")) {
        if (++number == page.size()) break;
        page[number] = command(name, [&cockpit, name] {
            cockpit.settings.frameFile = name;
            cockpit.display.frameVar = false;
            cockpit.input.menuPage = kMainPage;
        });
    }
    return page;
}

}  // namespace

MenuPage currentMenuPage(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const std::string& name = cockpit.input.menuPage;
    if (name == kElementsPage) return elementsPage(cockpit);
    if (name == kOpenGlPage) return openGlPage(cockpit);
    if (name == kStandbyPage) return standbyPage(cockpit);
    if (name == kOtherPage) return otherSettingsPage(cockpit);
    if (name == kBitmapPage) return bitmapPage(cockpit, scene.files);
    return mainPage(cockpit);
}

}  // namespace zar
