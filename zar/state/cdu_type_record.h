#pragma once

#include <string>

namespace zar {

/// What the CDU program publishes about the current flight in "cdutype.bin"; zero until read.
/// Texts are as the file pads them, with a blank for each zero byte.
struct CduTypeRecord {
    /// Take-off and landing speeds, kt. The crew's own entries are negative.
    int cduV1 = 0;
    int cduVR = 0;
    int cduV2 = 0;
    int cduVref = 0;
    bool cduPreflight = false;    ///< The CDU is in its preflight phase.
    std::string cduTakeoffFlaps;  ///< Take-off flap setting, two characters.
    std::string cduLandingFlaps;  ///< Landing flap setting, two characters.

    double cduWeightNoFuel = 0;  ///< Aircraft weight without fuel, lb; below 1 when not given.
    int weightUnit = 0;          ///< 1 kilograms, 2 pounds, else not given.

    int cduTakeoffDerate = 0;  ///< Take-off thrust selection, 1 or 2 for TO 1 or TO 2.
    int cduClimbSelect = 0;    ///< Climb thrust selection, 1 or 2 for CLB 1 or CLB 2.
    int cduAssumedTemp = 0;    ///< Assumed temperature + 100, degrees C; above 50 is a derate.

    int cduFdPitchGainLow = 0;   ///< Flight director pitch gain below 200 kt, hundredths; 0 none.
    int cduFdPitchGainHigh = 0;  ///< The same from 200 kt.
    int cduAccelHeight = 0;      ///< Acceleration height, ft; 0 leaves it to the aircraft type.
    int cduAccelHeight1Eng = 0;  ///< The same with one engine out.
    int cduRefHeight = 0;        ///< Height that the speed tape compares radio altitude with, ft.

    int transitionAlt = 0;       ///< Transition altitude, hundreds of ft.
    int cduTransitionLevel = 0;  ///< Transition level, hundreds of ft.
    int cduAltReadout = 0;       ///< Barometric unit: 1 hectopascals, above 1 inches, 0 not given.

    std::string cduRunwayIdent;  ///< The reference runway's identifier, nine characters.
    int cduRunwayCourse = 0;     ///< Its true course, degrees.
    double cduRunwayLat = 0;     ///< Its latitude, degrees.
    double cduRunwayLon = 0;     ///< Its longitude, degrees.
    int runwayLength = 0;        ///< Airports need this much runway; a type file can replace it.

    int cduPlanFlag = 0;       ///< State word of the CDU's flight plan.
    double cduTimeValue = 0;   ///< Added to the times that are shown as UTC, s.
    double cduSpeedValue = 0;  ///< Speed value for the 767 airspeed indicator.
    int typeSyncCounter = 0;   ///< Version of this record.
};

}  // namespace zar
