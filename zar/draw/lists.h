#pragma once

namespace zar {

/// The display lists. `Relist` compiles the artwork; the rest belong to the drawers that use them.
enum class List {
    // Artwork: attitude
    SkyAndGround = 101,
    BankPointer = 102,
    AircraftSymbolFill = 103,
    AircraftSymbolOutline = 104,
    SkyCornersLeftBank = 109,
    SkyCornersRightBank = 105,
    BankScale = 106,  ///< with the masks that round the corners
    AngleOfAttackDial = 107,
    DeltaAircraftSymbol = 113,
    SplitAircraftSymbol = 114,
    GlideslopeDots = 133,
    LocaliserDots = 134,
    ExpandedLocaliserMarks = 136,
    PitchLadder = 71001,

    // Artwork: mode annunciator
    AutopilotStatusFrame = 120,
    ThrottleModeFrame = 121,
    RollModeFrame = 122,
    PitchModeFrame = 123,
    ShortThrottleModeFrame = 221,
    ShortRollModeFrame = 222,
    ShortPitchModeFrame = 223,

    // Artwork: heading scale and tapes
    HeadingScaleBackground = 201,
    HeadingScaleTicks = 202,
    HeadingScaleBug = 203,
    HeadingScaleTrackLine = 204,
    HeadingScalePointer = 215,
    AltitudeTape = 301,
    SelectedAltitudeBug = 302,
    AltitudeReadoutBox = 303,
    AltitudeTapeBelowZero = 306,
    MinimumsPointer = 307,
    SpeedTapeBackground = 401,
    SpeedReadoutBox = 402,
    VerticalSpeedScale = 409,
    SpeedTapeWithTicks = 441,

    // Artwork: map symbols
    WaypointStar = 80,
    VorLobes = 81,
    MapTriangle = 82,
    VorHexagon = 83,
    AirportCircle = 84,
    SmallMapCircle = 85,
    SmallMapHexagon = 87,
    DashedMapRing = 183,
    FixCircle = 184,

    // Artwork: navigation display, rose
    RoseAircraft = 3001,
    RoseCard = 3002,
    RoseCoursePointer = 3003,
    RoseDeviationBar = 3004,
    RoseHeadingBug = 3008,
    RoseHeadingPointer = 3009,
    RoseBearingPointer2 = 3016,
    RoseBearingPointer1 = 3017,
    RoseFmsPointer = 3018,
    RoseDesiredTrackPointer = 3019,
    CentredMapAircraft = 4000,
    RoseWithoutLabels = 4022,
    RoseHeadingLine = 4214,

    // Artwork: navigation display, arc and plan
    OutsideArcMask = 90,
    ArcHeadingBug = 213,
    ArcHeadingLine = 214,
    ArcHeadingPointer = 3010,
    WindArrow = 3012,
    VerticalDeviationScale = 3015,
    ArcTicks = 3100,
    ArcLabels = 3101,
    DimArcLine = 3102,
    ArcCoursePointer = 3103,
    ArcDeviationBar = 3104,
    ArcDeviationBarFilled = 3105,
    ArcBearingPointer2 = 3109,
    ArcBearingPointer1 = 3110,
    WhiteArcLine = 3113,
    SpeedCaptions = 3400,
    PlanArcAndNorth = 3402,
    OutsideSectorMask = 5021,

    // Artwork: engines and EICAS
    N2Dial = 2002,
    FuelFlowDial = 2003,
    FuelQuantityTicks = 2005,
    ControlPositionFrame = 2101,
    FlapBarFilled = 2102,
    FlapBarOutline = 2103,
    SecondaryEnginePage = 2801,
    EngineAlertFrames = 2802,

    // Artwork: standby instruments
    StandbyAltimeterDial = 700,
    StandbyNeedle = 702,
    StandbyHorizonMask = 706,
    StandbyNeedleHub = 710,
    StandbyAirspeedDial = 711,
    StandbyHorizon = 801,
    RmiCard = 4003,
    GlassLighting = 8202,

    // Artwork: classic panels
    Needle767 = 703,
    MaximumSpeedNeedle = 704,
    Needle737 = 705,
    SkyAndGroundMask = 707,
    ClassicHorizonMask = 708,
    ClassicHorizonMaskWithBars = 709,
    WhiteSpeedMarker = 714,
    YellowSpeedMarker = 715,
    Horizon767ScalesWithSpeed = 5200,
    Horizon767Scales = 5201,
    ClassicSpeedTicks = 5202,
    Altimeter767Dial = 5700,
    ClockFace = 5702,
    Airspeed767Dial = 5711,
    Hsi737Card = 6003,
    ClassicBankScale = 6106,
    Horizon737Scales = 6131,
    Altimeter737Dial = 6700,
    VerticalSpeed737Needle = 6702,
    DialBug737 = 6709,
    OrangeDialBug = 6710,
    Airspeed737Dial = 6711,
    GreenPointerTip = 6712,
    YellowPointerTip = 6713,
    SquareInstrumentCase = 6797,
    RadioAltitude767Scale = 7305,

    // Artwork: head-up display
    HudHeadingCard = 6004,
    HudAltitudeScale = 6401,
    HudRadioAltitudeScale = 6405,
    HudAltitudeScaleFromZero = 6406,

    // The map's transforms, which keep labels upright between rebuilds. They outlast the list.
    PlanUpright = 88,
    MapUpright = 91,

    // Map layers of the captain's side; see `sideList`
    Vors = 95,
    Ndbs = 96,
    Fixes = 97,
    Airports = 98,
    Route = 99,
    TrafficChain = 1700,  ///< calls the `kTrafficLists` lists that follow it
    Traffic = 2100,

    // Weather
    RadarSweep = 5020,
    Storm = 18882,

    // Drawers' own: primary flight display
    SphereBankScale = 6013,
    SphereBankPointer = 6014,
    SphereCaseMask = 6015,
    SphereNarrowBezel = 6016,
    SphereWideBezel = 6017,
    SphereAircraftSymbol = 6018,
    SphereShadow = 8113,

    // Drawers' own: navigation display

    // Drawers' own: engines and EICAS

    // Drawers' own: synoptic pages

    // Drawers' own: standby instruments

    // Drawers' own: classic panels and head-up display

    // Drawers' own: controls and menu
};

inline constexpr int kTrafficLists = 100;

/// The list `index` places after `first`.
constexpr List operator+(List first, int index) {
    return static_cast<List>(static_cast<int>(first) + index);
}

/// A map layer of the captain's or the first officer's side.
constexpr List sideList(List layer, bool captainSide) {
    constexpr int kFirstOfficerBase = 800;
    return captainSide ? layer : layer + kFirstOfficerBase;
}

enum class Lifetime { UntilReplaced, UntilRelist };

}  // namespace zar
