#pragma once

#include <array>
#include <optional>
#include <string>

#include "zar/state/chronometer.h"
#include "zar/state/efis_state.h"
#include "zar/state/stamp.h"

namespace zar {

/// The brightness rises over 20 s after the start and after a change of power.
struct FadeIn {
    bool requested = true;  ///< The next frame starts one.
    Stamp start;            ///< Set while one runs.

    bool over() const { return !requested && !start.isSet(); }
};

/// Which pilot's EFIS control panel drives both sides.
enum class PanelSource { Own = 0, Captain = 1, FirstOfficer = 2 };

/// What the lower display of the six-display layout shows.
enum class LowerDisplay { Default = 0, Nd = 1, EnginePage = 2, UpperEicas = 3 };

/// The 737's selection for the lower display.
enum class MfdPage { Unset = 0, Blank = 1, Engine = 2, Status = 3 };

/// Positions of a display selector, 1 to 7. All others show the ND.
namespace display_selector {
inline constexpr int kBlank = 1;
inline constexpr int kUpperEicas = 3;
inline constexpr int kPrimary = 4;
inline constexpr int kLowerEicas = 5;
}  // namespace display_selector

/// `enginePageIndex` one step back from the engine page.
inline constexpr int kPageBeforeFirst = 99;

/// Each display's dimmer, percent; 0 means that it has none. In the order of the knobs.
struct DimmerLevels {
    double captainPrimary = 0;
    double captainNd = 0;
    double dimmer3 = 0;  ///< Upper EICAS.
    double lowerEicas = 0;
    double firstOfficerPrimary = 0;
    double firstOfficerNd = 0;
};

/// What the operator has chosen to see, by key, mouse, menu or remote command.
// Fields go by topic, not by size: there is one of it.
struct DisplayState {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // This window
    int displayMode = 0;             ///< The display layout, 1 to 10; 0 until OpenGL is set up.
    bool captainSide = true;         ///< Else the first officer's.
    bool expandedF6Active = false;   ///< This frame draws all six displays.
    bool ndShowsEicas = false;       ///< The ND's place holds the engine display.
    bool panel737Alternate = false;  ///< The captain's classic panel in its second arrangement.
    bool ngFmsFlag = false;          ///< The trainer's bezel is in use.

    // The 787-style screen
    bool display787 = false;
    int fKeySelect = 0;       ///< Its arrangement, 1 to 4.
    int viewDistance = -700;  ///< Drawing units.
    double viewOffsetY = 0;   ///< Drawing units.

    // Picture
    double brightness = 0.1;     ///< Factor of the dimmed colours.
    double savedBrightness = 0;  ///< Where the fade-in ends; 0 counts as 1.
    FadeIn brightnessExt;
    DimmerLevels dimmers;
    bool greyBackground = false;   ///< The screen is cleared to light grey.
    bool greyBandShown = false;    ///< Layout 4 draws its grey band.
    bool displaysBlanked = false;  ///< Every colour is invisible.
    bool ctrlKeyFlag = false;      ///< No instruments are drawn, for half a second.
    bool frameVar = false;         ///< A bezel picture is loaded; clear it to load again.
    int frameImageWidth = 0;       ///< Of that picture, pixels.
    double ndScissorScale = 0;     ///< Always 0; other values would select a customer arrangement.
    std::optional<std::string> refusedFrameFile;  ///< Not to be tried again in every frame.

    // EFIS control panels. The six-display layout loads each side's copy before drawing that side.
    EfisState efis{.ndRange = 80};  ///< What the drawers read.
    /// State A, the captain's. Nothing is saved yet while its format is 0 when the six displays are
    /// first drawn.
    EfisState efisSaved;
    EfisState efisSaved2;  ///< State B, the first officer's.
    PanelSource contPanelSource = PanelSource::Own;

    // Navigation display
    bool keyToggleVar = false;    ///< Headings refer to true north.
    bool routeDataShown = false;  ///< The route shows altitudes and times.
    /// The route-data key has turned `routeDataShown` against the EFIS switch, until the switch
    /// is set again.
    bool routeDataByKey = false;
    bool requestPending = false;  ///< The weather radar test runs.
    std::string ndStyleMessage;   ///< A notice, shown for 3 s.
    Stamp ndStyleMessageTime;

    // Altimeter
    double baroSetting = 0;         ///< This display's, inHg; 0 takes the simulator's.
    bool altReadoutToggle = false;  ///< It is shown in hectopascals.
    bool baroUnitByKey = false;     ///< The operator chose the unit, so nothing else may.
    bool metricAltShown = false;    ///< The altitude tape also shows metres.
    bool fpvShown = false;          ///< The flight path vector of the side being drawn.

    // Minimums, ft
    int minimums = 0;            ///< Radio; negative is a minimum descent altitude, 0 none.
    int minimums2 = 200;         ///< Barometric.
    bool minimumsReset = false;  ///< The barometric ones are selected.
    int captainMinimums = 200;   ///< Radio.
    int captainMinimums2 = 200;  ///< Barometric.
    int foMinimums = 200;        ///< Radio.
    int foMinimums2 = 200;       ///< Barometric.

    // Engine and synoptic pages
    int lowerEicasPage = 0;      ///< Engine page, 0 to `enginePageCount`.
    int enginePageCount = 0;     ///< Highest page of the engine display last drawn.
    int enginePageIndex = 0;     ///< Synoptic page, 1 to 8; 0 none; from 9 the 737 panel.
    std::string enginePageName;  ///< The synoptic page drawn in place of the engines; empty none.
    int lowerSynopticPage = 0;   ///< The page commanded remotely; 0 the engine page.
    bool lowerPageHold = false;
    int engineAlertBits = 0;  ///< Bits 0 and 1 call up the engine page.
    MfdPage mfdPageSelect = MfdPage::Unset;
    LowerDisplay lowerDisplaySource = LowerDisplay::Default;
    int selectedSubItem = 0;     ///< The captain's `display_selector`.
    int selectedSubItem2 = 0;    ///< The first officer's.
    bool fuelUsedShown = false;  ///< Fuel used replaces fuel flow.
    Stamp fuelUsedShownAt;

    // Standby instruments
    NeedleSource stbyRmiSel1 = NeedleSource::Unset;  ///< `Unset` takes the EFIS panel's.
    NeedleSource stbyRmiSel2 = NeedleSource::Unset;
    NeedleSource rmiSource1 = NeedleSource::Off;  ///< What the RMI's needles show in this frame.
    NeedleSource rmiSource2 = NeedleSource::Off;
    bool isisStd = false;
    int isisAppMode = 0;   ///< 11 on, 10 off; 0 until its button is first pressed.
    int isisBaroUnit = 0;  ///< Steps between 11 and 10 likewise.
    bool isisAttReset = false;
    bool flapsReadoutShown = false;  ///< The flaps gauge also prints its number.
    Chronometer trimKeyValue;

    // Panels and overlays
    bool flightControlsShown = false;  ///< The on-screen control panel is switched on.
    bool controlsShown = false;        ///< It is shown in this frame.
    bool customerMcpShown = false;     ///< The graphical mode control panel is drawn.
    bool allElementBoxesShown = false;
    bool engineStartDebugShown = false;
    bool frameRateShown = false;
    bool frameTimeShown = false;
    bool testModeOn = false;  ///< The diagnostic overview page is shown.
    Stamp testModeTime;

    /// The live state and both saved ones: a change from the cockpit must reach all three.
    std::array<EfisState*, 3> everyEfis() { return {&efis, &efisSaved, &efisSaved2}; }

    bool trueNorthReference() const { return keyToggleVar; }
    bool radarTestRunning() const { return requestPending; }
    bool baroInHectopascals() const { return altReadoutToggle; }
    bool baroMinimumsSelected() const { return minimumsReset; }
    bool instrumentsSuppressed() const { return ctrlKeyFlag; }
    bool bezelLoaded() const { return frameVar; }
    /// The display selector of the side being drawn.
    int displaySelector() const { return captainSide ? selectedSubItem : selectedSubItem2; }
};

}  // namespace zar
