#pragma once

#include <array>
#include <string>

namespace zar {

/// How all displays are turned in the window. The order is that of the menu's steps.
enum class Rotation { None, Left, Right, Half };

/// Ground colour of the artificial horizons. The order is that of the menu's steps.
enum class HorizonColour { Red, Brown, Green, DarkBrown, Orange };

/// Flap detents are numbered from 1 up to this; tables have an unused entry 0.
inline constexpr int kMaxFlapDetents = 10;

/// The program's options: one field per key of "zar.ini". Keys, the menu and aircraft type files
/// change them while the program runs, and they are saved as they stand at exit.
// Fields go by topic, not by size: there is one of it.
struct Settings {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // Window
    bool titleBar = true;        ///< The window has its title bar.
    bool noFrameActive = false;  ///< The window has no border.
    bool topmost = false;        ///< The window stays above all others.
    bool fsWindow = false;       ///< Only kept for the settings file.
    int secondaryDisplayX = 0;   ///< Window left on a desktop of several monitors, twips; 0 none.
    int secondaryDisplayY = 0;   ///< Window top, twips.
    std::string windowCaption = "Tarnwell Vistaframe";  ///< What the window is to carry.

    // Start-up and program
    bool useTimer = false;           ///< Frames are paced, not free-running.
    int useTimerFPS = 0;             ///< Paced frames a second; the frame timer makes 0 20.
    bool valueSmoothingOff = false;  ///< Heading, altitude, pitch and bank are not damped.
    bool demoFlight = true;          ///< The demo flight runs while no simulator answers.
    bool benchmark = true;           ///< The drawing benchmark is wanted at start.
    bool benchmarkOff = false;       ///< The benchmark is over or skipped for this run.
    bool logEnabled = true;          ///< The log file is written.
    bool overviewPage = true;        ///< The overview page is shown on the ND after start-up.
    bool startElecOff = false;       ///< Displays stay dark until a key or the cockpit says so.
    bool startElecAvionics = false;  ///< Displays follow the avionics switch, one by one.
    bool saea = true;                ///< At exit, tell the sibling programs to end too.
    bool doCst = false;              ///< The control-surface test page is on.
    bool settingsLoaded = false;     ///< The settings file has been applied in full at least once.
    bool settingsUnread = false;     ///< A reading missed it and none read it since: keep it.

    // Aircraft type
    std::string typeFile;         ///< Type file in use; a load may replace it by a fallback.
    std::string typeFileSetting;  ///< Type file as the key "Type" names it.
    std::string aircraftType;     ///< Type name of the last "AircraftType" line, or "CDU".
    /// Forced style: "737EFIS", "767EFIS", "767EADI", "STEAM", "PFDND", or empty for none.
    std::string forceEFIS;

    // Customer layout and its MCDU client
    std::string customerCode;      ///< Value of the key "Code".
    bool customerLayout = false;   ///< The primary display has an embedded ND.
    bool customerLayout2 = false;  ///< The customer's colours and artwork are used.
    std::string arincMCDUIP;       ///< Address that the MCDU client connects to.
    std::string arincMCDUPort;     ///< Its port.
    int arincLogSize = 0;          ///< Size at which the flight data log is rotated, bytes.
    int arincLogN = 0;             ///< Number of rotated flight data logs kept.
    bool arincText = false;        ///< Text option of the MCDU client.
    double mcduSize = 0;           ///< Size factor of the MCDU window.
    double mcduX = 0;              ///< MCDU window left, twips.
    double mcduY = 0;              ///< MCDU window top, twips.
    double mcduW = 8800;           ///< MCDU window width, twips.
    double mcduH = 11000;          ///< MCDU window height, twips.
    double mmcduSize = 0;          ///< Maximised MCDU window: only kept for the settings file.
    double mmcduX = 0;
    double mmcduY = 0;

    // Operator input
    bool lockDisplays = false;      ///< The instruments cannot be moved.
    bool lockKeyboard = false;      ///< Keys are ignored.
    bool ignoreMCPEFIS = false;     ///< EFIS selections of the mode control panel are ignored.
    bool keyboardLights = false;    ///< The keyboard's lights show warnings and cautions.
    bool noMenu = false;            ///< Only kept for the settings file.
    bool flightControlsOff = true;  ///< The on-screen control panel is hidden.
    bool osaC = false;              ///< The on-screen controls take the place of the ND.
    bool esaP = false;              ///< Variant of the on-screen control panel.
    /// ND mode ("MA", "PC" ...) that the key of that letter selects; empty for its usual one.
    std::string keyM, keyR, keyC, keyP, keyA;
    double menuX = 0;  ///< Place of the on-screen menu, drawing units.
    double menuY = 0;
    double menuZ = 0;
    int controlsX = 0;  ///< Place of the on-screen control panel, drawing units.
    int controlsY = -240;
    int controlsZ = -400;

    // Rendering and fonts
    bool qualityHi = true;           ///< Lines and fonts are smoothed.
    bool fontLineSmoothOff = true;   ///< No smoothing lines are drawn around glyphs.
    bool fontPolygonSmooth = false;  ///< Glyph polygons are smoothed.
    bool bitmapSmooth = false;       ///< Textures are filtered.
    bool polygonSmooth = false;      ///< Polygons are smoothed.
    double smoothLineWidth = 1;      ///< Width of the lines around glyphs, pixels.
    double drawLineWidth = 0;        ///< Factor of all line widths; below 0.1 counts as 0.5.
    std::string fontName = "qvbjx";  ///< Face of the display font.
    double fontQuality = 1;          ///< Deviation of glyph outlines: 0 finest, 1 fastest.
    double fontFactor = 1;           ///< Factor of all text sizes.
    double navFontFactor = 1;        ///< Factor of map texts and symbols.
    double stretchYAxis = 1;         ///< Vertical stretch of the whole image.
    double stretchNDYAxis = 0;       ///< Vertical stretch of the ND; below 0.3 means none.
    Rotation rotation = Rotation::None;

    // Bezel
    bool framed = false;         ///< The bezel picture is wanted; this one is saved.
    bool framedVar = false;      ///< The bezel picture is drawn.
    std::string frameFile;       ///< The bezel picture's file; empty for none.
    std::string frameFileEICAS;  ///< Only kept for the settings file.

    // Colours
    HorizonColour horizon = HorizonColour::Green;
    bool skyLight = false;          ///< Light sky in place of the dark one.
    int skyRGB = 0;                 ///< Own sky colour, 0xRRGGBB; 0 for none.
    int horRGB = 0;                 ///< Own ground colour, likewise.
    int stdbySkyRGB = 0;            ///< Own sky colour of the standby horizon, likewise.
    int stdbyHorRGB = 0;            ///< Own ground colour of the standby horizon, likewise.
    std::array<int, 3> amberRGB{};  ///< Own amber: red, green, blue, 0 to 255; all 0 for none.
    bool magentaDark = false;       ///< Dark magenta in place of the light one.
    bool greenDark = false;         ///< Dark green in place of the light one.
    bool greyTape = false;          ///< Grey in place of blue tape backgrounds.
    bool noDimming = false;         ///< The displays are never dimmed.
    bool lightingEffects = false;   ///< Night lighting on standby and round-dial gauges.

    // Cockpit side
    bool captainSide2 = true;        ///< The side that is saved: the captain's.
    bool coPilotFD = false;          ///< The first officer's flight director has its own switch.
    bool disableCoPilotQNH = false;  ///< The first officer's QNH and minimums follow the captain's.
    bool useCoPilotOBS = false;      ///< The NAV2 course drives the first officer's ND.

    // Primary flight display
    int minIAS = 0;                ///< Lowest speed on the speed scales, kt.
    bool spdNoGForce = false;      ///< Speed limits ignore the load factor.
    bool newFlapSpeed = false;     ///< Revised flap speed marks.
    bool hideFlapLim = false;      ///< No flap limit indicators.
    bool showV1OnGround = false;   ///< V1 in place of VR on the ground.
    bool writeQNH = true;          ///< The altimeter setting is written back to the simulator.
    bool noQnhBox = false;         ///< The QNH is not boxed at the transition altitude.
    bool noAltDisagree = false;    ///< No ALT DISAGREE warning.
    bool showMCPAltitude = false;  ///< The selected altitude is shown, never a CDU constraint.
    int minRadioAlt = 0;           ///< Lowest radio altitude shown, ft; at most 20.
    int dhSelected = 0;            ///< Decision height of the key "DH", ft.
    double dhTimeout = 0;          ///< How long changed minimums are shown, s; 0 means 6.
    bool apElan = false;           ///< Panel hardware supplies autopilot modes and selections.
    bool apElan2 = false;          ///< The same choice, as the flight director sees it.
    bool fdCross = true;           ///< Flight director as cross bars, not V bars.
    double fdWidth = 0;            ///< Width of the bars, drawing units; 0 means 7.
    double fdFactor = 0;           ///< Pitch bar deflection with the autopilot off; 0 means 1.
    bool fdAlignCenter = false;    ///< The bars centre on the aircraft symbol's box, not its top.
    int refBankClean = 23;         ///< Bank in autopilot turns with flaps up, degrees.
    int refBankFlaps = 18;         ///< The same with flaps out.
    double horizonX = 0;           ///< Horizontal stretch of the attitude indicator; 0 means 1.
    double horizonY = 0;           ///< Its vertical stretch; 0 means 1.
    bool newPFDNDRatio = false;    ///< Primary display and ND are square, for use without bezels.
    bool noLNAVArm = false;        ///< LNAV shows as active on the ground, never as armed.
    bool aoaShow = false;          ///< The angle-of-attack gauge is shown.
    double aoaMax = 16;            ///< Only kept for the settings file: the dial's scale is fixed.
    bool roundAGL = false;         ///< A round radio altitude dial takes that gauge's place.
    bool hideFreeze = false;       ///< No SLEW and FREEZE banners.
    std::string ydDisplay;         ///< Yaw damper: "off" none, "on" amber when off, else old style.
    bool hudMode = false;          ///< Layout 1 is the head-up display.
    bool hudMirror = false;        ///< It is mirrored.

    // Navigation display
    bool arc45 = true;            ///< The arc reaches 45 degrees each side.
    bool allowOldND = false;      ///< The classic ND can be selected besides the eight-mode one.
    bool planCtrOnly = false;     ///< Plan mode is always centred.
    bool rmiInAppND = false;      ///< VOR pointers in the VOR and APP modes.
    bool rmiModeMap = false;      ///< Bearing pointers in the expanded map.
    bool tick45Degree = false;    ///< A tick every 45 degrees in the rose modes.
    bool ndArc = false;           ///< Range arcs.
    bool ndArcTCAS = false;       ///< Range arcs while traffic is shown.
    bool ndMapHDG = false;        ///< The map is heading-up, not track-up.
    bool north360 = true;         ///< North is labelled 36 or 360, not 0.
    int minWind = 5;              ///< Lowest wind shown, kt.
    bool noWindOnGround = true;   ///< No wind on the ground or below 45 ft.
    bool ngNDColours = false;     ///< Navaids are blue.
    bool airportsAlways = false;  ///< Airports at all ranges.
    bool navsAlways = false;      ///< Navaids at all ranges.
    int runwayLineNM = 0;         ///< Length of the extended centre line, NM; below 1 means 15.
    bool showSweep = true;        ///< The weather radar sweep is shown.
    bool ndEng = false;           ///< Layout 9 shows ND and EICAS.
    bool expandedF6 = false;      ///< Layout 6 shows all six displays.

    // Traffic
    int tcasRange = 40;           ///< Traffic within this is shown, NM; at most 80.
    int tcasAltRange = 0;         ///< Traffic within this height is shown, ft; 0 for no limit.
    int tcasTimeout = 30;         ///< Time allowed for reading all traffic, s.
    bool tcasRing = true;         ///< The ring of dots is drawn while traffic is shown.
    int tcasAlertAltDiff = 0;     ///< Traffic within this height raises an alert, ft.
    int tcasAlertNM = 0;          ///< Traffic within this raises an alert, NM.
    bool tcasAlertSound = true;   ///< Only kept for the settings file: no sound is played.
    int tcasWarnNM = 0;           ///< Traffic within this raises a warning, NM.
    bool tcasWarnSound = false;   ///< Only kept for the settings file, likewise.
    double tcasFontFactor = 1;    ///< Factor of the traffic labels' size.
    bool tcasNoCallSign = false;  ///< Call signs are never shown.
    bool tcasCallSign = false;    ///< Call signs may be shown.
    bool tcasOnOffOnly = false;   ///< The mode switch only turns traffic on and off.

    // Terrain
    bool terrainOff = false;  ///< The terrain display is off.
    int terrMode = 0;         ///< 1 lines, 2 wire quads, 3 triangles, 4 points; 0 not set.
    int terrColour = 0;       ///< Colour scheme, 0 to 2.
    int terrSize = 0;         ///< Sampling of the elevation tiles.
    bool terr3D = false;      ///< Three-dimensional shading.
    bool terrSmooth = false;  ///< Smooth shading.

    // Engine indications
    bool engineGaugesRound = false;     ///< Round dials in place of vertical tapes.
    bool engineGaugesVertical = false;  ///< "EngineGauges=Vertical" is saved, whatever is drawn.
    bool throttleBug = true;            ///< N1 dials show the reference bug.
    bool commandSector = true;          ///< N1 dials show the commanded thrust sector.
    bool thrustRate = true;             ///< N1 dials show the thrust reference readout.
    bool eprDisplay = false;            ///< The engines are rated in EPR, not N1.
    bool hideN2 = false;                ///< No N2 on the primary engine page.
    bool noFFOnUpper = false;           ///< No fuel flow on the main upper EICAS.
    bool noFFOnUpper2 = false;          ///< No fuel flow on any upper EICAS.
    double fuelFlowMax = 0;             ///< Full scale of fuel flow, thousands an hour; 0 not set.
    bool oldFuelGauge = false;          ///< Fuel as a round gauge per tank.
    bool kgs = false;                   ///< Weights in kilograms, not pounds.
    bool useTipAsMain = false;          ///< Only kept for the settings file.
    bool engineTab = false;             ///< The Tab key, not the hardware, picks the engine page.
    bool lowerEngineActive = false;     ///< Layout 3 shows the lower engine page.
    bool ignoreEngineStartParam = false;  ///< The engine model skips its start-up delays.
    bool noEngineValueBuffering = false;  ///< N1, N2 and EGT are not smoothed.

    // Crew alerting
    int enginePage4Offset = 0;   ///< Offset of engine page 4, drawing units.
    bool showControls = false;   ///< Flight controls and further information on the EICAS.
    bool showBrakes = false;     ///< Brakes on the lower display.
    bool showMCPValues = false;  ///< The panel's selections above the EICAS.
    bool noMessages = false;     ///< The alert list is not displayed.
    bool advDisp = false;        ///< The simulator's text messages above the EICAS.
    bool hideGear = false;       ///< The gear indication hides when not needed.
    bool hideFlaps = false;      ///< The flap indication hides when not needed.
    bool alternateTrim = false;  ///< The upper EICAS shows the stabiliser trim scale.

    // Learned flap detents, 1 to the aircraft type's `flapCount`
    std::array<int, kMaxFlapDetents + 1> flapDetentPos{};         ///< Lever position, 0 to 40.
    std::array<int, kMaxFlapDetents + 1> flapDetentDeg{};         ///< Flap angle, 0 to 40.
    std::array<std::string, kMaxFlapDetents + 1> flapDetentText;  ///< Label.

    // Standby and classic-panel instruments
    bool standbyOnPFDND = false;         ///< Standby instruments also in layouts without EICAS.
    bool standbyPage7 = false;           ///< Standby instruments in layout 7.
    bool standbyBorders = true;          ///< Rings around the standby gauges.
    bool standbyHorizonCorners = false;  ///< The standby horizon has rounded corners.
    bool standbySpdAltRMI = false;       ///< Combined speed and altitude, and an RMI.
    bool standbyRMICapt = false;         ///< The standby RMI follows the captain's selectors.
    bool doubleAVSelect = false;         ///< The standby RMI's needles have keys of their own.
    bool standbyFlapIndicators = false;  ///< Leading-edge lights below the flaps gauge.
    bool isis = false;                   ///< The integrated instrument replaces the separate ones.
    bool analogHorizon = true;           ///< The standby horizon is the analog gyro.
    bool analogHorizon767 = false;       ///< So is the horizon of the 767 panel.
    bool trimGauge = false;              ///< The analog trim gauge is shown.
    bool flapGauge = false;              ///< The analog flaps gauge is shown.
    bool flapGaugeHide = false;          ///< But only while the EICAS shows the flaps.
    bool showChrono = false;             ///< The chronometer in layouts 1 and 4.
    bool efis737NoBox = false;           ///< The 737 panel's instruments have no square cases.

    bool operator==(const Settings&) const = default;
};

}  // namespace zar
