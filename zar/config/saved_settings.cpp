#include "zar/config/saved_settings.h"

#include <algorithm>
#include <span>
#include <utility>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/version.h"
#include "zar/config/key_value.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using S = Settings;

/// A line of the file: its key, the form of its value and the remarks that follow it.
struct SavedKey {
    std::string_view key;
    std::string (*value)(const Cockpit&);
    std::string_view remark{};
    std::string_view secondRemark{};
};

template <auto Field>
std::string onOff(const Cockpit& cockpit) {
    return std::string(SaveValue(cockpit.settings.*Field));
}

/// For a key that names the "on" sense of an "off" flag.
template <auto Field>
std::string offOn(const Cockpit& cockpit) {
    return std::string(SaveValue(!(cockpit.settings.*Field)));
}

template <auto Field>
std::string number(const Cockpit& cockpit) {
    return savedNumber(cockpit.settings.*Field);
}

template <auto Field>
std::string single(const Cockpit& cockpit) {
    return savedSingle(cockpit.settings.*Field);
}

template <auto Field>
std::string spaced(const Cockpit& cockpit) {
    return number<Field>(cockpit) + ' ';
}

template <auto Field>
std::string text(const Cockpit& cockpit) {
    return cockpit.settings.*Field;
}

template <auto Field>
std::string colour(const Cockpit& cockpit) {
    const auto rgb = static_cast<std::uint32_t>(cockpit.settings.*Field);
    return rgb == 0 ? "" : std::string(rightOf("00000" + hexText(rgb), 6));
}

template <auto Field>
std::string hue(const Cockpit& cockpit) {
    return cockpit.settings.*Field ? "Dark" : "Light";
}

std::string ndClipScale(const Cockpit& cockpit) {
    return savedSingle(cockpit.display.ndScissorScale);
}
std::string quality(const Cockpit& cockpit) { return cockpit.settings.qualityHi ? "Hi" : "Lo"; }
std::string sky(const Cockpit& cockpit) { return cockpit.settings.skyLight ? "Light" : "Dark"; }
std::string ndMode(const Cockpit& cockpit) { return cockpit.display.efis.ndModeName; }
std::string decisionHeight(const Cockpit& cockpit) { return savedNumber(cockpit.display.minimums); }

std::string flightDirector(const Cockpit& cockpit) {
    return cockpit.settings.fdCross ? "Cross" : "V";
}

std::string fontQuality(const Cockpit& cockpit) {
    return savedSingle(100 - 100 * limited(cockpit.settings.fontQuality, 0, 1));
}

std::string rotation(const Cockpit& cockpit) {
    constexpr const char* kWords[] = {"No", "Left", "Right", "180"};
    return kWords[static_cast<int>(cockpit.settings.rotation)];
}

std::string horizon(const Cockpit& cockpit) {
    constexpr const char* kWords[] = {"Red", "Brown", "Green", "DBrown", "Orange"};
    return kWords[static_cast<int>(cockpit.settings.horizon)];
}

std::string typeFile(const Cockpit& cockpit) {
    const std::string& name = cockpit.settings.typeFileSetting;
    return name == ".txt" || contains(lowerCase(name), "cdu") ? "CDU" : name;
}

std::string engineGauges(const Cockpit& cockpit) {
    if (cockpit.settings.engineGaugesVertical) return "Vertical";
    return cockpit.settings.engineGaugesRound ? "Round" : "Norm";
}

constexpr SavedKey kDisplay[] = {
    {"Title", onOff<&S::titleBar>, "Enables/Disables Title Bar."},
    {"NoFrame", onOff<&S::noFrameActive>,
     "Will not draw the windows frame around the Vistaframe when Title is Off"},
    {"WindowName", text<&S::windowCaption>, "You can set the name in the Title Bar here."},
    {"Topmost", onOff<&S::topmost>, "Will set the JX program on top of any other window."},
    {"FSWindow", onOff<&S::fsWindow>},
    {"SecondaryDisplay", number<&S::secondaryDisplayX>},
    {"SecondaryDisplayY", number<&S::secondaryDisplayY>, "X/Y position on multiple Window display"},
};

constexpr SavedKey kOpenGL[] = {
    {"Quality", quality,
     "When set to Hi, the display quality is higher, enabling font and line smoothing"},
    {"FontSmoothViaLines", offOn<&S::fontLineSmoothOff>},
    {"SmoothLineWidth", single<&S::smoothLineWidth>},
    {"DrawLineWidth", number<&S::drawLineWidth>},
    {"FontSmoothViaPolygons", onOff<&S::fontPolygonSmooth>,
     "The fonts can be smoothed by drawing lines around them or trying to smooth the polygons, "
     "this depends on your graphics driver"},
    {"BitmapSmooth", onOff<&S::bitmapSmooth>,
     "If your graphics driver allows it, the bitmaps can be smoothed"},
    {"PolygonSmooth", onOff<&S::polygonSmooth>,
     "If your graphics driver allows it, the polygons can be smoothed"},
    {"Font", text<&S::fontName>, "For Backwards compatibility only."},
    {"FontFactor", number<&S::fontFactor>, "Defines the font factor, 1.1 would be 10% larger"},
    {"NavFontFactor", number<&S::navFontFactor>, "Defines the font size on the ND display"},
    {"FontQuality", fontQuality, "From 0 to 100%, where 0 is fastest display, 100 highest quality"},
    {"Benchmark", onOff<&S::benchmark>, "Runs the Benchmark test on startup (if not connected)"},
    {"DemoFlight", onOff<&S::demoFlight>, "Disables demo flight mode when not connected to FS"},
    {"Rotate", rotation, "Allows rotation of all displays (Left/Right/No)"},
};

constexpr SavedKey kNetwork[] = {
    {"Type", typeFile,
     "Sets the Aircraft Configuration file, set it to CDU if you want to control it from there, "
     "otherwise reference a file, such as B747400 for B747400.TXT"},
    {"AircraftType", text<&S::aircraftType>,
     "Overrides the settings in the aircraft configuration file, you can set this to 737 for "
     "some different behaviour (not recommended)"},
    {"ForceEFIS", text<&S::forceEFIS>,
     "Allows you to force the EFIS display for the 737 and 767 for two engine aircraft",
     "This can be 737EFIS, 767EFIS and 767EADI and STEAM"},
    {"LightingEffects", onOff<&S::lightingEffects>,
     "This is for night lighting effects for standby and steam gauges"},
    {"EFIS737NoBox", onOff<&S::efis737NoBox>,
     "Draws no boxes around altimeter, HSI and speed indication, changes position of BARO/DH"},
    {"AnalogHorizon767", onOff<&S::analogHorizon767>,
     "When 767 mode is selected, old type analog horizon is used"},
    {"EngineTab", onOff<&S::engineTab>,
     "Overrides hardware input and you can change the engine page with the Tab key"},
};

constexpr SavedKey kUserGeneral[] = {
    {"StretchYAxis", number<&S::stretchYAxis>,
     "Allows you to stretch the Y axis of the image - may cause unwanted graphical constructs."},
    {"StretchNDYAxis", number<&S::stretchNDYAxis>, "Allows you to stretch the Y axis ND"},
    {"Arc45", onOff<&S::arc45>, "Widens the ND Arc mode to 45 degrees"},
    {"NDMode", ndMode, "Last saved ND Mode if 8 Modes (i.e. not Classic ND) are selected"},
    {"AllowOldND", onOff<&S::allowOldND>,
     "When set to Off, only 8 mode ND can be selected - for reverse compatibility set it to "
     "On/Yes."},
    {"RMIinAPPND", onOff<&S::rmiInAppND>,
     "Will display the RMI to a VOR in the VOR/APP mode of the ND"},
    {"PlanCtrOnly", onOff<&S::planCtrOnly>, "ND Plan mode will not allow Arc - just CTR"},
    {"UseTimer", onOff<&S::useTimer>,
     "This will slow down the Vistaframe and give more processor time to other programs"},
    {"UseTimerFPS", number<&S::useTimerFPS>,
     "Approximate target FPS for the UseTimer option / UseTimer must be On"},
    {"SmoothValues", offOn<&S::valueSmoothingOff>,
     "Will dampen heading, altitude, pitch and bank values"},
    {"Log", onOff<&S::logEnabled>, "Error and access logs are saved to ZAR.LOG"},
    {"Overview", onOff<&S::overviewPage>,
     "Will display current settings on the ND after starting up"},
    {"Framed", onOff<&S::framed>},
    {"FrameFile", text<&S::frameFile>,
     "Will draw the frame referenced in 'Framefile' around the instruments"},
    {"FrameFileEICAS", text<&S::frameFileEICAS>, "Placeholder/INOP"},
    {"LockDisplays", onOff<&S::lockDisplays>},
    {"LockKeyboard", onOff<&S::lockKeyboard>,
     "Disables the movement of the Instruments and/or Keyboard input"},
};

constexpr SavedKey kUserInstruments[] = {
    {"GreyTape", onOff<&S::greyTape>, "Blue or Grey background on the ZAR"},
    {"Horizon", horizon},
    {"Sky", sky,
     "Controls the colours of the artificial horizon (red/brown/dbrown/orange/green) for the "
     "lower part and (light/dark) for the lower part"},
    {"SkyRGB", colour<&S::skyRGB>},
    {"HorRGB", colour<&S::horRGB>},
    {"StdBySkyRGB", colour<&S::stdbySkyRGB>},
    {"StdByHorRGB", colour<&S::stdbyHorRGB>,
     "You can set your own (R)ed (G)reen (B)lue components for the horizon, e.g. 0000FF is full "
     "blue, 88FF00 is part Red and full Green"},
    {"FD", flightDirector, "Saves the type of flight director that is selected"},
    {"HideFlapLim", onOff<&S::hideFlapLim>, "Hides Flap Limit Indicators (deer antlers in ZAR)"},
    {"FDWidth", number<&S::fdWidth>, "Width of FD bar, default 10"},
    {"FDFactor", number<&S::fdFactor>, "FD Vertical Deflection Factor with AP off"},
    {"FDAlignCenter", onOff<&S::fdAlignCenter>,
     "Aligns the flight director in the center of the black box, otherwise on top of it"},
    {"HorizonX", number<&S::horizonX>},
    {"HorizonY", number<&S::horizonY>,
     "Factor that allows you to stretch the attitude indicator in the ZAR horizon by a factor, "
     "i.e. 1.1 is 10% more"},
    {"NewPFDNDRatio", onOff<&S::newPFDNDRatio>,
     "Allows you to change the ZAR and ND Ratio to 1:1 X:Y - for use without 'frames'"},
    {"OldFuelGauge", onOff<&S::oldFuelGauge>, "Displays old NG Fuel Gauge with Arcs"},
    {"NoFFOnUpper", onOff<&S::noFFOnUpper>, "Removes Fuel Flow display on main upper EICAS"},
    {"NoFFOnUpper2", onOff<&S::noFFOnUpper2>, "Removes Fuel Flow display all upper EICAS"},
    {"YDDisplay", text<&S::ydDisplay>,
     "Controls Yaw Damper display, =Off -no display =(nothing) old display, =On amber when YD "
     "off"},
    {"DH", decisionHeight, "Sets decision height if MCP is not running"},
    {"DHTimeout", number<&S::dhTimeout>, "Sets the timeout for DH display"},
    {"WriteQNH", onOff<&S::writeQNH>, "Will write QNH to sim (home/end keys)"},
    {"NGNDColours", onOff<&S::ngNDColours>, "Blue navaids in DN when set to on"},
    {"NewFlapSpeed", onOff<&S::newFlapSpeed>, "Revised Flap Speed Display in ZAR"},
    {"NoQnhBox", onOff<&S::noQnhBox>,
     "On simulators without an STD pushbutton, will not box QNH upon passing transition altitude"},
    {"ShowMCPAltitude", onOff<&S::showMCPAltitude>,
     "Will always display the MCP selected altitude and not the CDU constraints"},
    {"ShowBrakes", onOff<&S::showBrakes>, "Will show brakes on lower DU"},
    {"NoLNAVArm", onOff<&S::noLNAVArm>,
     "Will show LNAV on ground and no LNAV armed mode is displayed"},
    {"MinRadioAlt", number<&S::minRadioAlt>,
     "Sets the minimum radio altimeter readout, allowing it to be negative"},
    {"CoPilot", offOn<&S::captainSide2>,
     "Set Copilot=On if you want the Vistaframe to display the first officer instruments"},
    {"CoPilotF/D", onOff<&S::coPilotFD>, "Allows first officer F/D to be set independently"},
    {"DisableCoPilotQNH", onOff<&S::disableCoPilotQNH>,
     "Will disable F/O QNH and Decision Height Setting (will be same as captain)"},
    {"UseCoPilotOBS", onOff<&S::useCoPilotOBS>, "OBS for NAV2 controls the Copilot's ND display"},
    {"RefBankClean", spaced<&S::refBankClean>},
    {"RefBankFlaps", spaced<&S::refBankFlaps>,
     "Autopilot reference bank during turns when clean or when flaps are set"},
    {"MinIAS", number<&S::minIAS>, "Minimum IAS to be displayed on the Speed Tape"},
    {"SpdNoGForce", onOff<&S::spdNoGForce>,
     "Speed limits on the Speed Tape are not corrected for G-force"},
    {"StartElecOff", onOff<&S::startElecOff>},
    {"StartElecAvionics", onOff<&S::startElecAvionics>,
     "Switches off the displays until either a key is pressed or the offset 0X510 is cleared",
     "It can also check the Avionics Flag within FS and enable the instruments one after the "
     "other"},
    {"ShowChrono", onOff<&S::showChrono>,
     "Will display the Chronometer (analog) on the F1 and F4 pages, move and size using "
     "Right-Click Drag and Numeric Keypad + and -"},
    {"StandByOnPFDND", onOff<&S::standbyOnPFDND>,
     "Displays the standby instruments all pages, even those withour an EICAS display"},
    {"StandByPage7", onOff<&S::standbyPage7>, "Displays the standby instruments on the F7 page"},
    {"StandByHorizonCorners", onOff<&S::standbyHorizonCorners>,
     "Allows you to enable or disable the rounded corners in the Standby Horizon instrumenr"},
    {"StandbyRMICapt", onOff<&S::standbyRMICapt>, "Standby RMI uses Captain side VOR/ADF selector"},
    {"ISIS", onOff<&S::isis>,
     "Enables the Integrated Standby Instrument System (disabling all others)"},
    {"StandBySpdAltRMI", onOff<&S::standbySpdAltRMI>,
     "Enables the combination Horizon, Speed/Altitude, RMI as opposed to Horizon, Speed, "
     "Altitude"},
    {"StandByBorders", onOff<&S::standbyBorders>,
     "Displays borders around standby gauges for non-bezeled displays"},
    {"StandByFlapIndicators", onOff<&S::standbyFlapIndicators>,
     "Will display LE FLAPS TRANSIT/EXT below analog flap gauge"},
    {"TrimGauge", onOff<&S::trimGauge>},
    {"FlapGauge", onOff<&S::flapGauge>, "Displays Analog Flap/Trim Gauge in EICAS page"},
    {"FlapGaugeHide", onOff<&S::flapGaugeHide>,
     "Displays Flap Gauge only when shown on EICAS page"},
    {"AnalogHorizon", onOff<&S::analogHorizon>, "Old type analog horizon on Standby page"},
    {"45DegreeTick", onOff<&S::tick45Degree>, "Displays tick every 45 degrees in ND Rose modes"},
    {"ExpandedF6", onOff<&S::expandedF6>, "Exp. F6 Page display with Captain & F/O ZAR/ND (test)"},
    {"RunwayLineNM", spaced<&S::runwayLineNM>,
     "This sets the length of the runway extension line in the ND"},
    {"AirportsAlways", onOff<&S::airportsAlways>,
     "Displays airport information in the ND at all ranges"},
    {"NavsAlways", onOff<&S::navsAlways>,
     "Displays all Navaid information in the ND at all ranges"},
    {"ShowSweep", onOff<&S::showSweep>, "Show weather radar sweep"},
    {"NDEng", onOff<&S::ndEng>, "Displays ND and EICAS on the F9 page"},
    {"Kgs", onOff<&S::kgs>, "Weight units if not defined in the CDU"},
    {"IgnoreEngineStartParam", onOff<&S::ignoreEngineStartParam>,
     "Will ignore any Lapse and Startup Parameters for N1, N2, EGT (QuickStart)"},
    {"NoEngineValueBuffering", onOff<&S::noEngineValueBuffering>,
     "Will use straight unbuffered FS values for N1, N2, EGT"},
    {"FuelFlowMax", number<&S::fuelFlowMax>, "Max Fuel Flow (to reset use 0)"},
    {"EPR", onOff<&S::eprDisplay>, "Displays EPS instead of N1 on 747400 EICAS"},
    {"HideN2", onOff<&S::hideN2>, "Hides N2 display on Upper 747400 EICAS"},
    {"RMIModeMap", onOff<&S::rmiModeMap>, "Displays the RMI in the ND Map Arc mode"},
    {"DoubleAVSelect", onOff<&S::doubleAVSelect>,
     "Allows separate control of the Standby RMI with Shift-E and Shift-S"},
    {"HUDMode", onOff<&S::hudMode>, "Activates Head-Up Display Mode on F1 Page"},
    {"HUDMirror", onOff<&S::hudMirror>, "Mirrors Head-Up Display"},
    {"ShowMCPValues", onOff<&S::showMCPValues>, "Displays the selected MCP values above the EICAS"},
    {"NoDimming", onOff<&S::noDimming>, "Disables the dimming of the displays"},
    {"ThrottleBug", onOff<&S::throttleBug>,
     "Enables/Disables the N1 Gauge Commanded Thrust Limit Bug (green V)"},
    {"CommandSector", onOff<&S::commandSector>,
     "Enables/Disables the N1 Gauge Commanded Thrust Sector Display"},
    {"ThrustRate", onOff<&S::thrustRate>, "Enables/Disables the N1 Gauge Thrust Rating Display"},
    {"NoWindOnGround", onOff<&S::noWindOnGround>,
     "Disables wind dir/spe display on ground or < 45 ft"},
    {"MinWind", number<&S::minWind>, "Minimum wind speed in knots (for ND Display)"},
    {"HideGear", onOff<&S::hideGear>},
    {"HideFlaps", onOff<&S::hideFlaps>,
     "Will hide Gear/Flap display depending on flight situation"},
    {"AlternateTrim", onOff<&S::alternateTrim>, "Alternate Trim Display (747-800 style)"},
    {"HideFreeze", onOff<&S::hideFreeze>, "Will hide SLEW/FREEZE display in ZAR"},
    {"LowerEngineActive", onOff<&S::lowerEngineActive>,
     "Set when lower engine page is active on F3"},
    {"EngineGauges", engineGauges},
    {"AdvDisp", onOff<&S::advDisp>, "Displays AdvDisplay texts above the EICAS"},
    {"ShowControls", onOff<&S::showControls>,
     "Displays flight controls and other information on the EICAS page"},
    {"NoMessages", onOff<&S::noMessages>,
     "Completely disables any EICAS messages when switched on"},
    {"EnginePage4Offset", number<&S::enginePage4Offset>},
    {"IgnoreMCPEFIS", onOff<&S::ignoreMCPEFIS>, "Ignores MCP-selected EFIS settings"},
    {"KeyboardLights", onOff<&S::keyboardLights>,
     "Keyboard lights will light up when there is a Warning/Caution"},
    {"NDArc", onOff<&S::ndArc>, "Will draw circles for the ranges in the ND (non 747-display)"},
    {"NDArcTCAS", onOff<&S::ndArcTCAS>, "Will draw circles for the ranges in TCAS mode only"},
    {"NDMapHDG", onOff<&S::ndMapHDG>, "Sets MAP to HDG up instead of TRK up"},
    {"North360", onOff<&S::north360>,
     "When switched On it will set 36 or 360 for North rather than 0"},
    {"TCASRange", number<&S::tcasRange>},
    {"TCASAltRange", number<&S::tcasAltRange>,
     "Sets at which distance (NM) and altitude (feet difference) other aircraft are shown when "
     "TCAS is active"},
    {"TCASTimeout", number<&S::tcasTimeout>,
     "Sets the timeout for the reading of all aircraft data for TCAS, might have to be set "
     "higher on very slow systems"},
    {"TCASRing", onOff<&S::tcasRing>, "Disables the Direction Ring in the TCAS ND Display"},
    {"TCASAlertAltDiff", number<&S::tcasAlertAltDiff>},
    {"TCASAlertNM", number<&S::tcasAlertNM>},
    {"TCASAlertSound", onOff<&S::tcasAlertSound>},
    {"TCASWarnNM", number<&S::tcasWarnNM>},
    {"TCASWarnSound", onOff<&S::tcasWarnSound>,
     "With these parameters you can control the warning sounds in qvSounds and the threshold "
     "for TCAS warnings and alerts"},
    {"TCASFontFactor", number<&S::tcasFontFactor>,
     "Sets the font factor of the TCAS display, e.g. 0.8 for 20% less"},
    {"TCASNoCallSign", onOff<&S::tcasNoCallSign>, "Will not display the callsigns of the aircraft"},
    {"TCASCallSign", onOff<&S::tcasCallSign>, "Will allow TCAS Callsign display"},
    {"TCASOnOffOnly", onOff<&S::tcasOnOffOnly>,
     "Will only switch TCAS on or off when modes are switched"},
    {"ShowV1onGround", onOff<&S::showV1OnGround>, "Displays V1 instead of VR on the ground"},
    {"Magenta", hue<&S::magentaDark>, "Magenta hue Light/Dark"},
    {"Green", hue<&S::greenDark>, "Green hue Light/Dark"},
    {"AoAMax", number<&S::aoaMax>},
    {"AoAShow", onOff<&S::aoaShow>, "Display Angle of Attack"},
    {"RoundAGL", onOff<&S::roundAGL>,
     "Will display AGL top right in ZAR and disables Angle of Attack display"},
};

constexpr SavedKey kUserVariants[] = {
    {"UseTipasMain", onOff<&S::useTipAsMain>,
     "for 747 will use Tip Left/Right fuel tanks as MAIN1 and MAIN4 tanks"},
    {"NoAltDisagree", onOff<&S::noAltDisagree>,
     "Disables ALT DISAGREE warning when First Officer and Captain baro do not match"},
    {"Code", text<&S::customerCode>},
};

constexpr SavedKey kMcduConnection[] = {
    {"ArincMCDUIP", text<&S::arincMCDUIP>},
    {"ArincMCDUPort", text<&S::arincMCDUPort>},
    {"ArincLogSize", number<&S::arincLogSize>},
    {"ArincLogN", number<&S::arincLogN>},
    {"ArincOption1", ndClipScale},
};

constexpr SavedKey kMcduWindow[] = {
    {"ArincText", onOff<&S::arincText>, "Normal Sizes"},
    {"MCDUSize", single<&S::mcduSize>},
    {"MCDU_X", single<&S::mcduX>},
    {"MCDU_Y", single<&S::mcduY>},
    {"MCDU_W", single<&S::mcduW>},
    {"MCDU_H", single<&S::mcduH>, "Maximised"},
    {"MMCDUSize", single<&S::mmcduSize>},
    {"MMCDU_X", single<&S::mmcduX>},
    {"MMCDU_Y", single<&S::mmcduY>},
};

constexpr SavedKey kTerrain[] = {
    {"TerrActive", offOn<&S::terrainOff>, "Enables/Disables EGPWS/Terrain display"},
    {"TerrMode", number<&S::terrMode>},
    {"TerrColour", number<&S::terrColour>},
    {"Terr3D", onOff<&S::terr3D>},
    {"TerrSize", number<&S::terrSize>},
    {"TerrSmooth", onOff<&S::terrSmooth>},
};

constexpr SavedKey kInternal[] = {
    {"FlightControls", offOn<&S::flightControlsOff>},
    {"EsaP", onOff<&S::esaP>},
    {"OsaC", onOff<&S::osaC>},
    {"NoMenu", onOff<&S::noMenu>},
    {"DoCst", onOff<&S::doCst>},
    {"SAEA", onOff<&S::saea>},
};

constexpr SavedKey kMenu[] = {
    {"MenuX", number<&S::menuX>},         {"MenuY", number<&S::menuY>},
    {"MenuZ", number<&S::menuZ>},         {"ControlsX", number<&S::controlsX>},
    {"ControlsY", number<&S::controlsY>}, {"ControlsZ", number<&S::controlsZ>},
};

/// The text of the file as it grows.
struct SettingsText {
    const Cockpit& cockpit;
    std::string file{};

    void section(std::string_view name) {
        appendLine(file);
        appendLine(file, join("[", name, "]"));
    }

    void keys(std::span<const SavedKey> table) {
        for (const auto& [key, value, remark, secondRemark] : table) {
            appendLine(file, join(key, "=", value(cockpit)));
            IniRemark(file, remark);
            IniRemark(file, secondRemark);
        }
    }

    /// Keys that an empty line sets apart.
    void block(std::span<const SavedKey> table) {
        appendLine(file);
        keys(table);
    }

    void flapDetents() {
        const Settings& settings = cockpit.settings;
        const int count = std::clamp(cockpit.aircraft.flapCount, 0, kMaxFlapDetents);
        for (unsigned detent = 1; detent <= static_cast<unsigned>(count); ++detent) {
            const std::string suffix = hexText(detent) + '=';
            appendLine(file, "FlpC" + suffix + savedNumber(settings.flapDetentPos[detent]));
            appendLine(file, "FlpD" + suffix + savedNumber(settings.flapDetentDeg[detent]));
            appendLine(file, "FlpT" + suffix + settings.flapDetentText[detent]);
        }
    }
};

/// Takes the words for one remark line off the front of `remark`.
std::string takeRemarkLine(std::string_view& remark) {
    constexpr std::size_t kLongestUnwrapped = 20;
    constexpr std::size_t kWrapAfter = 30;
    if (remark.size() <= kLongestUnwrapped) return std::string(std::exchange(remark, ""));

    const std::size_t blank = std::min(remark.find(' ', kWrapAfter), remark.size());
    std::string line = join(remark.substr(0, blank), " ");
    remark.remove_prefix(std::min(blank + 1, remark.size()));
    return line;
}

}  // namespace

std::string settingsFileText(const Cockpit& cockpit) {
    SettingsText out{cockpit};
    appendLine(out.file, "[Tarnwell Vistaframe INI file]");
    appendLine(out.file, "Build#" + std::to_string(kBuildNumber));

    out.section("Display");
    out.block(kDisplay);
    out.section("OpenGL");
    out.block(kOpenGL);
    out.section("Network");
    out.block(kNetwork);

    out.section("User");
    out.block(kUserGeneral);
    out.block(kUserInstruments);
    out.block(kUserVariants);
    out.block(kMcduConnection);
    if (cockpit.settings.customerLayout) out.keys(kMcduWindow);

    out.section("Terrain");
    out.keys(kTerrain);
    out.section("Internal");
    out.keys(kInternal);
    out.section("Flaps");
    out.flapDetents();
    out.section("Menu");
    out.keys(kMenu);
    appendLine(out.file);
    return out.file;
}

void IniRemark(std::string& file, std::string_view remark) {
    constexpr int kIndent = 30;
    for (remark = trimmedRight(remark); !remark.empty();) {
        appendLine(file, join(std::string(kIndent, ' '), "/ ", takeRemarkLine(remark)));
    }
}

}  // namespace zar
