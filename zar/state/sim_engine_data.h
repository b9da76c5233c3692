#pragma once

#include <array>
#include <string>

#include "zar/state/bits.h"
#include "zar/state/numbered.h"
#include "zar/state/stamp.h"

namespace zar {

/// The simulator's raw oil, vibration and hydraulic values count this as their full scale.
inline constexpr double kRawFullScale = 16384;
/// What a thrust lever reads while it stands in reverse, percent.
inline constexpr double kReverseLever = 105;

/// What the displays show of one engine.
struct ShownEngine {
    double n1 = 0;         ///< Percent.
    double n2 = 0;         ///< Percent.
    double egt = 0;        ///< Degrees C.
    double fuelFlow = 0;   ///< Lb/h.
    double epr = 0;        ///< Modelled from N1.
    double oilTemp = 0;    ///< Raw: full scale is 140 degrees C.
    double oilPress = 0;   ///< Raw: full scale is 55 psi.
    double oilQty = 0;     ///< Raw: full scale is 99 %.
    double vibration = 0;  ///< Raw: full scale is 5 units.
    double throttle = 0;   ///< Thrust lever, percent, or `kReverseLever`.

    bool operator==(const ShownEngine&) const = default;
};

enum class StartPhase { Idle = 0, Crank = 1, LightOff = 2, Shutdown = 3 };

/// The start and shutdown model of one engine. Outside `Idle` its values replace the simulator's.
struct EngineStartModel {
    StartPhase startPhase = StartPhase::Idle;
    double n1ModelValue = 0;   ///< Percent.
    double n2ModelValue = 0;   ///< Percent.
    double egtModelValue = 0;  ///< Degrees C.

    // When each spool began; not set while it does not run.
    Stamp n1StartupTime;
    Stamp n1ShutdownTime;
    Stamp n2StartupTime;
    Stamp n2ContinueTime;
    Stamp n2ShutdownTime;
    Stamp egtStartupTime;
    Stamp egtShutdownTime;
};

/// Engines and fuel. Engines are numbered from 1; read their values through `shown`.
struct SimEngineData {
    int engineConfig = 0;  ///< Number of engines, 2 to 4; 0 before the first cycle.

    // As read from the simulator
    double n1Eng1 = 0, n1Eng2 = 0, n1Eng3 = 0, n1Eng4 = 0;  ///< Percent.
    double n2Eng1 = 0, n2Eng2 = 0;                          ///< Percent.
    double egt1Raw = 0;                                     ///< Degrees C.

    // As displayed: a row is one value of `ShownEngine` for engines 1 to 4
    double n1Eng1Disp = 0, n1Eng2Disp = 0, engVar1 = 0, engVar2 = 0;              ///< N1.
    double n2Eng1Disp = 0, n2Eng2Disp = 0, engVar3 = 0, engVar4 = 0;              ///< N2.
    double overheatEng1 = 0, overheatEng2 = 0, egtEng3Disp = 0, egtEng4Disp = 0;  ///< EGT.
    double engDisp5 = 0, engDisp6 = 0, fuelFlow3Disp = 0, fuelFlow4Disp = 0;      ///< Fuel flow.
    double eprSmooth1 = 0, eprSmooth2 = 0, eprSmooth3 = 0, eprSmooth4 = 0;
    double oilTempEng1 = 0, oilTempEng2 = 0, oilTempRaw3 = 0, oilTempRaw4 = 0;
    double oilPressEng1 = 0, oilPressEng2 = 0, oilPressRaw3 = 0, oilPressRaw4 = 0;
    double oilQty1 = 0, oilQty2 = 0, oilQty3 = 0, oilQty4 = 0;
    double engVibration1 = 0, engVibration2 = 0, engVibration3 = 0, engVibration4 = 0;
    double throttle1 = 0, throttle2 = 0, throttle3 = 0, throttle4 = 0;

    // Switches and failures
    int engineFlags1 = 0;  ///< Four bits each: reverser, nacelle anti-ice, fuel cut off.
    int engineFlags2 = 0;
    int engineFlags3 = 0;            ///< Bit 0: the speed brake is armed.
    int starterBits1 = 0;            ///< A bit an engine: fuel on.
    int starterBits2 = 0;            ///< A bit an engine: starter engaged.
    int starterBits3 = 0;            ///< A bit an engine: burning.
    int engineFailMask = 0;          ///< A bit an engine: N1 below 18 % above 90 kt.
    bool engineOut = false;          ///< Some engine has failed in flight.
    bool eng1Fail = false;           ///< The simulator has failed engine 1.
    bool eng2Fail = false;           ///< The simulator has failed engine 2.
    PerEngine<bool> engineShutdown;  ///< The crew has shut the engine down.

    // Starting and stopping
    PerEngine<EngineStartModel> startModel;
    PerEngine<std::string> engineStartText;  ///< Automatic start under way; empty when idle.
    bool startValveOpen1 = false;
    bool startValveOpen2 = false;

    // Limits and thrust reference
    /// Degrees C: start limit, caution limit, a further limit, maximum.
    Numbered<int, 4> egtLimits{{750, 925, 870, 960}};
    double n1RefTarget = 0;       ///< N1 reference of all engines, percent.
    bool n1RefPerEngine = false;  ///< Engines 1 and 2 have references of their own.
    double n1RefEng1 = 0;         ///< Percent.
    double n1RefEng2 = 0;         ///< Percent.
    double n1Limit = 0;           ///< Percent; 0 none.
    /// The N1 learned for each whole percent of thrust lever; 0 not learned. Kept between runs.
    std::array<float, 101> throttleN1Table{};

    // Fuel
    double fuelQtyLeft = 0;          ///< Left main tank, lb.
    double fuelQtyRight = 0;         ///< Right main tank, lb.
    double fuelQtyTotalExtra = 0;    ///< Both centre tanks, lb.
    double fuelLevelLeft = 0;        ///< Percent.
    double fuelLevelRight = 0;       ///< Percent.
    double fuelLevelExtra = 0;       ///< Centre tank, percent.
    int centreTankCapacity = 0;      ///< 0 when the aircraft has no centre tank.
    PerEngine<double> fuelUsed;      ///< Since the last reset, lb.
    PerEngine<double> fuelUsedStep;  ///< In the last cycle, lb.

    ShownEngine shown(int engine) const;
    void setShown(int engine, const ShownEngine& values);

    double displayedN1(int engine) const { return shown(engine).n1; }
    /// Of engines 1 and 2 as read, percent.
    double higherN1() const { return n1Eng1 > n1Eng2 ? n1Eng1 : n1Eng2; }
    int engineCount() const { return engineConfig; }
    double centreTankFuel() const { return fuelQtyTotalExtra; }
    double centreTankLevel() const { return fuelLevelExtra; }

    /// The engine's bit in the words that have one for each engine; 0 when there is no such engine.
    static constexpr int bitOf(int engine) {
        return engine >= 1 && engine <= kMaxEngines ? 1 << (engine - 1) : 0;
    }
    bool reverserOut(int engine) const { return hasAny(engineFlags1, bitOf(engine)); }
    bool antiIceOn(int engine) const { return hasAny(engineFlags1, bitOf(engine) << 4); }
    bool fuelCutOff(int engine) const { return hasAny(engineFlags1, bitOf(engine) << 8); }
    bool fuelOn(int engine) const { return hasAny(starterBits1, bitOf(engine)); }
    bool starterOn(int engine) const { return hasAny(starterBits2, bitOf(engine)); }
    bool burning(int engine) const { return hasAny(starterBits3, bitOf(engine)); }
    bool failedInFlight(int engine) const { return hasAny(engineFailMask, bitOf(engine)); }
    bool speedbrakeArmed() const { return hasAny(engineFlags3, 1); }
};

}  // namespace zar
