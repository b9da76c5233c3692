// The readers of what the simulator itself knows.

#include "zar/link/calling.h"

namespace zar {

using namespace reading;

// Flight

Flight SimLink::fsReadData() {
    Flight flight;
    const auto status =
        ZAR_CALL(fsReadData, &flight.latitude, &flight.longitude, &flight.altitude,
                 &flight.magHeading, &flight.pitch, &flight.bank, &flight.ias, &flight.tas,
                 &flight.vs, &flight.radioAlt, &flight.mach, &flight.throttle1, &flight.magVar);
    flight.status = static_cast<PollStatus>(status.value_or(SIMTAP_FAILED));
    return flight;
}

std::optional<Progress> SimLink::fsProgSetEx() {
    constexpr double kDisplayGroup = 1;
    Progress progress;
    const auto status = ZAR_CALL(fsProgSetEx, &kDisplayGroup, Word(progress.simState),
                                 &progress.groundSpeed, Word(progress.replayState));
    return ifDone(status, progress);
}

Extras SimLink::fsExtras() {
    Extras extras;
    ZAR_CALL(fsExtras, &extras.trueAltitude, Word(extras.simRate), Word(extras.stateWord),
             Word(extras.frameRateWord));
    return extras;
}

std::optional<double> SimLink::fsAccel() {
    double speedTrend = 0;
    const auto status = ZAR_CALL(fsAccel, &speedTrend, Unused(), Unused(), Unused());
    return ifDone(status, speedTrend);
}

SlipAndSwitches SimLink::fsSlipAoA() {
    SlipAndSwitches result;
    ZAR_CALL(fsSlipAoA, Word(result.slipByte), Word(result.switches));
    return result;
}

Angles SimLink::fsAnglesEx() {
    Angles angles;
    ZAR_CALL(fsAnglesEx, Unused(), &angles.angleOfAttack, Unused(), Word(angles.loadFactor));
    return angles;
}

Wind SimLink::fsWind() {
    Wind wind;
    ZAR_CALL(fsWind, Word(wind.directionWord), &wind.speed);
    return wind;
}

int SimLink::fsReadTime() {
    int utc = 0;
    ZAR_CALL(fsReadTime, &utc);
    return utc;
}

int SimLink::fsTick() {
    int tick = 0;
    ZAR_CALL(fsTick, Word(tick));
    return tick;
}

std::optional<CopilotAltimeter> SimLink::fsCopilotAlt() {
    CopilotAltimeter altimeter;
    const auto status = ZAR_CALL(fsCopilotAlt, &altimeter.altitude, &altimeter.baroInHg,
                                 Word(altimeter.minimumsWord));
    return ifDone(status, altimeter);
}

double SimLink::fsStbyGauges() {
    double setting = 0;
    ZAR_CALL(fsStbyGauges, &setting, Unused());
    return setting;
}

PreselectedBaro SimLink::qvTempQNH() {
    PreselectedBaro baro;
    ZAR_CALL(qvTempQNH, &baro.captain, &baro.firstOfficer);
    return baro;
}

// Engines, fuel and hydraulics

Engines SimLink::fsEngines() {
    Engines all;
    auto& [one, two] = all.engines;
    ZAR_CALL(fsEngines, &one.n1, &one.n2, &two.n1, &two.n2, &all.leftMain.quantity,
             &all.leftMain.level, &one.fuelFlow, &one.egt, &all.rightMain.quantity,
             &all.rightMain.level, &two.fuelFlow, &two.egt, &all.totalAirTemp);
    return all;
}

std::array<Engine, 2> SimLink::fsEngines34() {
    Engine three;
    Engine four;
    ZAR_CALL(fsEngines34, &three.n1, &four.n1, &three.n2, &four.n2, &three.fuelFlow, &three.egt,
             &four.fuelFlow, &four.egt);
    return {three, four};
}

std::array<double, 3> SimLink::fsThrottles() {
    std::array<double, 3> levers{};
    ZAR_CALL(fsThrottles, &levers[0], &levers[1], &levers[2]);
    return levers;
}

EngineFlags SimLink::fsEnginesFlags() {
    EngineFlags flags;
    double speedbrakeArmed = 0;
    ZAR_CALL(fsEnginesFlags, Word(flags.bits), Word(flags.engine3Mixture), &speedbrakeArmed);
    flags.speedbrakeArmed = speedbrakeArmed != 0;
    return flags;
}

int SimLink::fsEnginesWarn() {
    int warnings = 0;
    ZAR_CALL(fsEnginesWarn, &warnings, Unused(), Unused());
    return warnings;
}

StarterFlags SimLink::fsStarterFlags() {
    std::int16_t fuelOn = 0;
    std::int16_t starterOn = 0;
    std::int16_t burning = 0;
    ZAR_CALL(fsStarterFlags, &fuelOn, &starterOn, &burning);
    return {fuelOn, starterOn, burning};
}

FurtherTanks SimLink::fsFuelEx() {
    FurtherTanks tanks;
    ZAR_CALL(fsFuelEx, &tanks.leftOuter.quantity, &tanks.leftOuter.level,
             &tanks.rightOuter.quantity, &tanks.rightOuter.level, &tanks.centre.quantity,
             &tanks.centre.level);
    return tanks;
}

SingleTanks SimLink::fsFuelExEx() {
    SingleTanks tanks;
    ZAR_CALL(fsFuelExEx, &tanks.main1, &tanks.reserve2, &tanks.main4, &tanks.reserve3,
             &tanks.centre, &tanks.stabiliser);
    return tanks;
}

TankCapacities SimLink::fsFuelTanks() {
    TankCapacities tanks;
    ZAR_CALL(fsFuelTanks, &tanks.poundsPerGallon, Word(tanks.leftMain), Word(tanks.rightMain),
             Word(tanks.centre));
    return tanks;
}

Overrides SimLink::fsOverrides() {
    Overrides overrides;
    ZAR_CALL(fsOverrides, Word(overrides.active), Unused(), Unused(), Unused(), Unused(), Unused(),
             Unused(), Word(overrides.vibration1), Word(overrides.vibration2), Unused(), Unused());
    return overrides;
}

std::array<Oil, 4> SimLink::fsOils() {
    std::array<Oil, 4> oil{};
    ZAR_CALL(fsOils, &oil[0].temperature, &oil[0].pressure, &oil[1].temperature, &oil[1].pressure,
             &oil[2].temperature, &oil[2].pressure, &oil[3].temperature, &oil[3].pressure);
    return oil;
}

OilsExtra SimLink::fsOilsExtra() {
    OilsExtra oil;
    ZAR_CALL(fsOilsExtra, &oil.vibration[0], &oil.vibration[1], &oil.vibration[2],
             &oil.vibration[3], &oil.quantity[0], &oil.quantity[1], &oil.quantity[2],
             &oil.quantity[3]);
    return oil;
}

Hydraulics SimLink::fsHydraulics() {
    Hydraulics systems;
    ZAR_CALL(fsHydraulics, &systems.pressure[0], &systems.pressure[1], &systems.pressure[2],
             &systems.pressure[3], &systems.quantity[0], &systems.quantity[1], &systems.quantity[2],
             &systems.quantity[3]);
    return systems;
}

// Controls

Controls SimLink::fsControls() {
    Controls out;
    ZAR_CALL(fsControls, Word(out.flaps), Word(out.spoilers), Word(out.elevator), Word(out.aileron),
             Word(out.rudder), Word(out.trim), Word(out.gear), Word(out.parkingBrake),
             Word(out.pitotHeat), Word(out.panelSwitches2), Word(out.autobrake),
             Word(out.panelSwitches1));
    return out;
}

ControlInputs SimLink::fsControlsIn() {
    ControlInputs in;
    ZAR_CALL(fsControlsIn, Word(in.flapLever), Word(in.spoilerLever), Word(in.elevator),
             Word(in.aileron), Word(in.rudder), Word(in.trim), Word(in.gearLever),
             Word(in.brakeLeft), Word(in.brakeRight), Word(in.steering), Word(in.parkingBrake),
             Word(in.panelSwitches1));
    return in;
}

std::array<int, 4> SimLink::fsLEFlaps() {
    std::array<int, 4> flaps{};
    ZAR_CALL(fsLEFlaps, &flaps[0], &flaps[1], &flaps[2], &flaps[3]);
    return flaps;
}

// Radios

std::optional<Navs> SimLink::fsNavs() {
    Navs navs;
    Receiver& one = navs.nav1;
    Receiver& two = navs.nav2;
    double dme1 = 0;
    double dme2 = 0;
    const auto status = ZAR_CALL(
        fsNavs, Word(one.flags), Word(one.frequency), &one.toFrom, &one.course, &dme1, &one.radial,
        Word(navs.nav1Needles.deviation), Word(navs.nav1Needles.glideslopeFlag), Word(two.flags),
        Word(two.frequency), &two.toFrom, &two.course, &dme2, &two.radial, Word(navs.adfFrequency),
        &navs.adfBearing, Word(navs.markerBeacon), &navs.baroInHg);
    one.dme = nearestAs<std::uint32_t>(dme1).value_or(0);
    two.dme = nearestAs<std::uint32_t>(dme2).value_or(0);
    return ifDone(status, navs);
}

std::optional<Needles> SimLink::fsLoc2() {
    Needles needles;
    const auto status =
        ZAR_CALL(fsLoc2, Word(needles.deviation), Word(needles.glideslopeFlag), Unused(), Unused());
    return ifDone(status, needles);
}

NavIdents SimLink::fsNavIDs() {
    NavIdents idents;
    ZAR_CALL(fsNavIDs, Text(idents.nav1), Text(idents.nav2), Text(idents.adf1));
    return idents;
}

ComAndTransponder SimLink::fsComXpdrEx() {
    ComAndTransponder radios;
    ZAR_CALL(fsComXpdrEx, Word(radios.com1), Word(radios.transponder), Word(radios.com2),
             Word(radios.adf2));
    return radios;
}

std::optional<IlsStation> SimLink::fsILS() {
    IlsStation station;
    const auto status = ZAR_CALL(fsILS, &station.latitude, &station.longitude, &station.elevation,
                                 &station.course, &station.glideSlope);
    return ifDone(status, station);
}

IlsStation SimLink::fsILS2Ex() {
    IlsStation station;
    ZAR_CALL(fsILS2Ex, &station.latitude, &station.longitude, &station.elevation, &station.course,
             &station.glideSlope, Unused(), Unused());
    return station;
}

// Autopilot

Autopilot SimLink::fsAutoPilotRead() {
    Autopilot autopilot;
    ZAR_CALL(fsAutoPilotRead, Word(autopilot.master), Word(autopilot.modes), &autopilot.heading,
             &autopilot.altitude, &autopilot.vs, Word(autopilot.speedModes), &autopilot.airspeed,
             &autopilot.machWord);
    return autopilot;
}

std::optional<FlightDirector> SimLink::fsGAStuffEx() {
    FlightDirector director;
    const auto status = ZAR_CALL(fsGAStuffEx, Unused(), &director.pitch, &director.bank);
    return ifDone(status, director);
}

// The simulator itself

std::optional<Simulator> SimLink::getSimulator() {
    Simulator simulator;
    const auto status = ZAR_CALL(getSimulator, Unused(), Word(simulator.versionThousandths),
                                 Unused(), Word(simulator.flags), Unused(), Unused());
    return ifConnected(status, simulator);
}

std::optional<int> SimLink::fsExtendXP() {
    int running = 0;
    const auto status = ZAR_CALL(fsExtendXP, Word(running), Unused(), Unused());
    return ifDone(status, running);
}

std::optional<int> SimLink::fsInterOthers() {
    int aircraftChanges = 0;
    const auto status =
        ZAR_CALL(fsInterOthers, Unused(), Word(aircraftChanges), Unused(), Unused());
    return ifDone(status, aircraftChanges);
}

std::int32_t SimLink::fsCheckMessage() {
    std::int32_t key = 0;
    ZAR_CALL(fsCheckMessage, &key);
    return key;
}

}  // namespace zar
