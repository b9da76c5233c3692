#include "zar/eicas/alert_rules.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/alert_list.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kStartDelaySeconds = 10;

/// What the rules are judged by.
struct Facts {
    explicit Facts(Scene& scene, int number = 0)
        : cockpit(scene.cockpit), sysVars(scene.sysVars), engine(number) {}

    const Cockpit& cockpit;
    SystemVariables& sysVars;
    int engine;  ///< The one that "#" stands for.

    const SimFlightData& flight = cockpit.flight;
    const SimEngineData& engines = cockpit.engines;
    const SimSystemsData& systems = cockpit.systems;
    const AircraftType& aircraft = cockpit.aircraft;

    bool airborne() const { return !flight.onGround(); }
    bool clearOfRunway() const { return flight.radioAlt >= 100; }
    int autobrake() const { return nearest(systems.autobrakeSwitch()); }

    bool takingOff() const {
        const double takeoffN1 = aircraft.is747 ? 75 : 40;
        return flight.onGround() &&
               (engines.displayedN1(2) > takeoffN1 || engines.displayedN1(3) > takeoffN1);
    }

    bool landingGearUp() const {
        return airborne() && flight.radioAlt < 800 && engines.throttle1 < 10 &&
               systems.gearPosition() < 16000;
    }

    bool trimOutsideBand() const {
        const double trim = nominalTrimUnits(systems.stabiliserTrim());
        return trim < aircraft.trimMin || trim > aircraft.trimMax;
    }

    bool flapsAsPlanned() const {
        return trimmed(cockpit.cdu.cduTakeoffFlaps) == trimmed(cockpit.handover.currentFlapsText);
    }

    bool shutDown(int n) const {
        const bool fitted = n <= 2 || engines.engineCount() != 2;
        return fitted && engines.engineShutdown[n] && engines.displayedN1(n) < 8;
    }

    double measuredN1() const {
        return PerEngine<double>{
            {engines.n1Eng1, engines.n1Eng2, engines.n1Eng3, engines.n1Eng4}}[engine];
    }

    /// The variables have a set bit in common.
    template <class... Names>
    bool all(Names... names) const {
        return (nearest(sysVars.GetSysVar(names)) & ...) != 0;
    }
    bool off(std::string_view name) const { return !sysVars.isOn(name); }
};

/// A message stands for as long as its condition holds. The digit is its `AlertLevel`.
struct Rule {
    std::string_view text;
    bool (*holds)(const Facts&);
};

using Rules = std::span<const Rule>;
using F = const Facts&;

// clang-format off
constexpr Rule kFlightRules[] = {
    {"1 >AUTOPILOT DISC",  [](F f) { return f.clearOfRunway() && !f.cockpit.autopilot.engaged(); }},
    {"2 >AUTOTHROT DISC",  [](F f) { return f.clearOfRunway() && !f.cockpit.autopilot.autothrottleBit; }},
    {"1 >CONFIG GEAR",     [](F f) { return f.landingGearUp(); }},
    {"1 >CONFIG PARK BRK", [](F f) { return f.takingOff() && parkingBrakeWarned(f.cockpit); }},
    {"1 >CONFIG SPOILERS", [](F f) { return f.takingOff() && f.systems.spoilers() >= kSpoilersStowedBelow; }},
    {"1 >CONFIG STAB",     [](F f) { return f.takingOff() && f.trimOutsideBand(); }},
};

constexpr Rule kPlannedFlapsRules[] = {
    {"1 >CONFIG FLAPS",    [](F f) { return f.takingOff() && !f.flapsAsPlanned(); }},
};

constexpr Rule kTwinRules[] = {
    {"2 ENG SHUTDOWN L",   [](F f) { return f.engines.displayedN1(1) < 10; }},
    {"2 ENG SHUTDOWN R",   [](F f) { return f.engines.displayedN1(2) < 10; }},
};

constexpr Rule kFourEngineRules[] = {
    {"3 STROBE LIGHT",     [](F f) { return f.airborne() && f.off("fsstrobe"); }},
    {"2 ENGINE1 SHUTDOWN", [](F f) { return f.shutDown(1); }},
    {"2 ENGINE2 SHUTDOWN", [](F f) { return f.shutDown(2); }},
    {"2 ENGINE3 SHUTDOWN", [](F f) { return f.shutDown(3); }},
    {"2 ENGINE4 SHUTDOWN", [](F f) { return f.shutDown(4); }},
    {"2 ENG1 FAIL",        [](F f) { return f.airborne() && f.engines.eng1Fail; }},
    {"2 ENG2 FAIL",        [](F f) { return f.airborne() && f.engines.eng2Fail; }},
    {"2 ENG3 FAIL",        [](F f) { return f.all("Eng3Fail") && f.airborne(); }},
    {"2 ENG4 FAIL",        [](F f) { return f.all("Eng4Fail") && f.airborne(); }},
    {"2 FUEL PRESS ENG 1", [](F f) { return f.all("fwd1pumpfault", "aft1pumpfault") && f.off("FuelCrossFeed"); }},
    {"2 FUEL PRESS ENG 2", [](F f) { return f.all("fwd2pumpfault", "fwd2pumpauxfault", "aft2pumpfault", "aft2pumpauxfault"); }},
    {"2 FUEL PRESS ENG 3", [](F f) { return f.all("fwd3pumpfault", "fwd3pumpauxfault", "aft3pumpfault", "aft3pumpauxfault"); }},
    {"2 FUEL PRESS ENG 4", [](F f) { return f.all("fwd4pumpfault", "aft4pumpfault") && f.off("FuelCrossFeed4"); }},
};

constexpr Rule kPerEngineRules[] = {
    {"2 ENG # SHUTDOWN",   [](F f) { return f.measuredN1() < f.aircraft.n1Stable - 2; }},
    {"2 ENG # LIM PROT",   [](F f) { return f.engines.n1Limit > 20 && f.measuredN1() > f.engines.n1Limit + 3; }},
};

constexpr Rule kSignMemos[] = {
    {"4 PASS SIGNS ON",    [](F f) { return f.systems.noSmokingSign && f.systems.seatbeltSign; }},
    {"4 NO SMOKE ON",      [](F f) { return f.systems.noSmokingSign && !f.systems.seatbeltSign; }},
    {"4 SEATBELTS ON",     [](F f) { return f.systems.seatbeltSign && !f.systems.noSmokingSign; }},
};

constexpr Rule kBrakeMemos[] = {
    {"4 SPEEDBRAKE ARM",   [](F f) { return f.systems.spoilers() == kSpoilersArmed; }},
    {"4 PARK BRAKE SET",   [](F f) { return parkingBrakeWarned(f.cockpit) && !f.clearOfRunway(); }},
    {"4 AUTOBRAKE RTO",    [](F f) { return f.autobrake() == 0; }},
    {"4 AUTOBRAKE OFF",    [](F f) { return f.autobrake() == 1 && f.flight.altitude < 12000; }},
    {"4 AUTOBRAKE 1",      [](F f) { return f.autobrake() == 2; }},
    {"4 AUTOBRAKE 2",      [](F f) { return f.autobrake() == 3; }},
    {"4 AUTOBRAKE 3",      [](F f) { return f.autobrake() == 4; }},
    {"4 AUTOBRAKE MAX",    [](F f) { return f.autobrake() == 5; }},
};
// clang-format on

void evaluate(Scene& scene, Rules rules, int engine = 0) {
    const Facts facts(scene, engine);
    const double now = scene.clock.now();
    for (const auto& [text, holds] : rules) {
        MessageHandler(scene.cockpit.alerts, now, text, holds(facts), engine);
    }
}

void withdraw(Scene& scene, Rules rules, int engine) {
    for (const Rule& rule : rules) {
        MessageHandler(scene.cockpit.alerts, scene.clock.now(), rule.text, false, engine);
    }
}

EngineMessageSet engineSetOf(const AircraftType& aircraft) {
    if (aircraft.non737Type || aircraft.is767) return EngineMessageSet::Twin;
    return aircraft.is747 ? EngineMessageSet::FourEngine : EngineMessageSet::PerEngine;
}

Rules rulesOf(EngineMessageSet set) {
    switch (set) {
        case EngineMessageSet::Twin: return kTwinRules;
        case EngineMessageSet::FourEngine: return kFourEngineRules;
        case EngineMessageSet::PerEngine: break;
    }
    return kPerEngineRules;
}

}  // namespace

namespace {

constexpr int kXPlaneSetWord = 1;
/// What the brake line makes of X-Plane's word for the rest of the frame.
constexpr int kXPlaneSetWordTaken = 0x8000;

int parkingBrakeWord(const Cockpit& cockpit) { return nearest(cockpit.systems.simOut9) & 0xFFFF; }

}  // namespace

bool parkingBrakeOn(const Cockpit& cockpit) {
    constexpr int kSetWords[] = {0x7FFF, kXPlaneSetWordTaken, 0xC8C8, 0xFFFE};
    const int word = parkingBrakeWord(cockpit);
    return std::ranges::count(kSetWords, word) > 0 ||
           (word == kXPlaneSetWord && cockpit.link.xpValue1 != 0);
}

bool parkingBrakeWarned(const Cockpit& cockpit) {
    constexpr int kSetWords[] = {0x7FFF, 0xC8C8, 0xFFFE};
    const int word = parkingBrakeWord(cockpit);
    const bool xPlanes = word == kXPlaneSetWord || word == kXPlaneSetWordTaken;
    return std::ranges::count(kSetWords, word) > 0 || (xPlanes && cockpit.link.xpValue1 != 0);
}

void AlertGenerator::update(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    const double now = scene.clock.now();
    if (!alertStartTime_.isSet()) alertStartTime_.set(now);
    if (!cockpit.link.connected || !alertStartTime_.expired(kStartDelaySeconds, now)) return;

    cockpit.alerts.messageMode = nearest(scene.sysVars.GetSysVar("disablejxmessages"));
    evaluate(scene, kFlightRules);
    // Without the CDU nobody knows the planned flaps, so that warning stays as it is.
    if (cockpit.autopilot.cduRunning() || !Facts(scene).takingOff()) {
        evaluate(scene, kPlannedFlapsRules);
    }
    updateEngineMessages(scene);
}

/// Messages that are no longer evaluated would stand for good, so they are withdrawn.
void AlertGenerator::updateEngineMessages(Scene& scene) {
    const EngineMessageSet set = engineSetOf(scene.cockpit.aircraft);
    const int engineCount = std::clamp(scene.cockpit.engines.engineCount(), 0, kMaxEngines);
    const int passes = set == EngineMessageSet::PerEngine ? engineCount : 1;

    for (int n = set == engineSet_ ? passes + 1 : 1; n <= enginesWatched_; ++n) {
        withdraw(scene, rulesOf(engineSet_), n);
    }
    for (int n = 1; n <= passes; ++n) evaluate(scene, rulesOf(set), n);
    engineSet_ = set;
    enginesWatched_ = passes;
}

void updateMemos(Scene& scene) {
    evaluate(scene, kSignMemos);
    if (scene.cockpit.link.connected) evaluate(scene, kBrakeMemos);
}

}  // namespace zar
