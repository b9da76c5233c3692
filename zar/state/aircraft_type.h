#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "zar/state/fma_texts.h"
#include "zar/state/settings.h"

namespace zar {

/// One flap detent of the aircraft type.
struct FlapDetent {
    double flppos = 0;  ///< Lever position, 0 to 40.
    double flpset = 0;  ///< Flap setting as it is labelled; 0 is up.
    double vmin = 0;    ///< Minimum speed, kt.
    double vret = 0;    ///< Retraction speed, kt.
    double vext = 0;    ///< Extension speed, kt.
    double vmax = 0;    ///< Placard speed, kt.
};

/// A weight table of the type file, evaluated for the gross weight at the last load.
struct FlapSpeed {
    std::string name;  ///< The flap setting that it is for, such as "30".
    double knots = 0;
};

/// What the aircraft type file says, and what follows from it. A value stays until a later file
/// sets it again.
struct AircraftType {
    std::string acType;    ///< The type's name as read, in lower case: "b737-800".
    std::string customer;  ///< Customer or hardware variant; see customer.h.

    // Family
    bool is737 = false;
    bool is747 = false;
    bool is767 = false;  ///< The 757 too.
    bool is777 = false;
    bool non737Type = false;  ///< A twin whose engine and alert displays are not the 737's.

    // Display style
    bool efis737 = false;      ///< The classic 737 EFIS panel.
    bool efis737Old = false;   ///< In its older arrangement.
    bool efis767 = false;      ///< The classic 767 panel.
    bool efisEADI = false;     ///< With the EADI as its attitude display.
    bool eicas767 = false;     ///< The 767-style EICAS.
    bool steamGauges = false;  ///< Round dials throughout.
    bool raGauge = false;      ///< The 767 panel has the round radio altimeter.
    int radioAltMax = 0;       ///< Subtracted from the radio altitude before it is shown, ft.

    // Weights, lb
    int netWeight = 0;  ///< Without payload and fuel.
    int payload = 0;
    int grossWeight = 0;  ///< With payload and fuel; 0 until known.

    // Flaps and speeds
    int flapCount = 0;                                        ///< Number of detents, 0 to 10.
    std::array<FlapDetent, kMaxFlapDetents + 1> flapTable{};  ///< Detents 1 to `flapCount`.
    double flpAdd1 = 0;  ///< Weights from which the flap speeds are raised.
    double flpAdd2 = 0;
    double flpKts1 = 0;  ///< What is added from each of them, kt.
    int flpKts2 = 0;
    std::vector<FlapSpeed> vrefTable;  ///< Landing reference speeds.
    std::vector<FlapSpeed> vssTable;   ///< Stall speeds.
    double vref40 = 0;                 ///< Reference speed for flaps 40, kt.
    double stallSpeed = 0;             ///< Stall speed of the current flap setting, kt; 0 unknown.
    double mmo = 0.82;                 ///< Maximum operating Mach number.

    // Flight director at take-off and go-around
    double togaPitch = 15;         ///< Pitch target, degrees.
    double togaPitch1Eng = 12;     ///< The same with one engine out.
    double togaPitchInit = -10;    ///< Pitch target at the start of the roll, degrees.
    double togaAccAGL = 1000;      ///< Acceleration height, ft.
    double togaAccAGL1Eng = 1500;  ///< The same with one engine out.

    // Stabiliser trim, in trim units
    bool trimProportional = false;  ///< The indication is proportional.
    double trimMin = 5;             ///< The green band.
    double trimMax = 16;
    int trimBase = 0;           ///< Size of the raw trim word's lowest value; 0 not given.
    double trimScaleMin = -40;  ///< The scale.
    double trimScaleCtr = 0;
    double trimScaleMax = 40;

    // Engine limits and factors
    double n1Ref = 0;            ///< N1 limit, percent; 0 none.
    double n2Ref = 0;            ///< N2 limit, percent; 0 none.
    double egtMax = 0;           ///< EGT red line, degrees C; 0 not given.
    double egtLim = 0;           ///< EGT amber limit, likewise.
    double egtRef = 0;           ///< EGT start limit, likewise; at least 500 when given.
    double egtFactor = 0;        ///< Scales EGT; 1 after a load that gives none.
    double ffFactor = 0;         ///< Scales fuel flow; 1 after a load that gives none.
    double fuelFactor = 0;       ///< Scales fuel quantities; 0 means 1.
    double engineOutFactor = 0;  ///< Scales the effect of a failed engine.
    double oilPressMin = 17;     ///< psi.
    double oilPressMax = 100;    ///< psi.
    double oilTempMax = 120;     ///< Degrees C.

    // Engine start and shutdown model; delays are in seconds
    double n1StartupDelay = 0;
    double n2StartupDelay = 0;
    double n2ContinueDelay = 0;
    double egtStartupDelay = 0;
    double n1ShutdownDelay = 0;
    double n2ShutdownDelay = 0;
    double egtShutdownDelay = 0;
    double n1Crank = 0;          ///< N1 on the starter, percent.
    double n2Crank = 0;          ///< N2 on the starter, percent.
    double n1Init = 0;           ///< N1 at light-off, percent.
    double n1Stable = 14;        ///< Idle N1, percent; 0 means 28.
    double n2Stable = 0;         ///< Idle N2, percent; 0 means 55.
    double egtStable = 0;        ///< Idle EGT, degrees C; 0 means 460.
    double egtIdleOverride = 0;  ///< EGT shown at idle, degrees C; 0 none.

    FmaTexts fmaTexts;

    // Loading
    bool typeReloadPending = false;      ///< Set it to have the type file read again, within 5 s.
    std::optional<double> typeLoadTime;  ///< Start of the last load, s; reset it to skip the wait.
    std::string workingCopyOrigin;  ///< Name and date of the file that "type.qvd" is a copy of.
    std::string lastCduTypeStamp;   ///< Date and time of "cdutype.bin" when last read.
    std::string cduTypeStamp;       ///< Date and time of "cdutype.bin" when last found.
    std::string loadProgram;        ///< Program that the type file wants started in our place.

    /// Detent `number`, or an empty one for a number outside the table.
    FlapDetent flapDetent(int number) const {
        const bool inTable = number >= 0 && number <= kMaxFlapDetents;
        return inTable ? flapTable[static_cast<std::size_t>(number)] : FlapDetent{};
    }
};

}  // namespace zar
