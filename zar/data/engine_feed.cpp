#include "zar/data/engine_feed.h"

#include <algorithm>

#include "zar/data/epr.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// An engine has failed when its N1 is this low at this speed.
constexpr double kFailedBelowN1 = 18;
constexpr double kFailedAboveKnots = 90;

/// The 737 model behind `craftMatch` runs too hot.
constexpr double kMatchedCraftEgtFactor = 0.86;
/// Failure groups 71 and 72 make the EGT of engine 1 and 2 sluggish.
constexpr int kSluggishEgtGroup = 70;

constexpr double kOilWarmAboveN1 = 17;
constexpr double kWarmOilTemperature = 9500;
/// What a simulator without an oil quantity reports.
constexpr double kNoOilQuantity = 16000;

/// From this value up, the thrust reference mode carries the N1 reference of engine 2.
constexpr int kSecondReference = 10000;
constexpr double kDefaultN1Reference = 98.2;
constexpr double kLeverSettledSeconds = 5;

PerEngine<reading::Engine> readEngines(const Cycle& cycle) {
    SimEngineData& engines = cycle.cockpit.engines;
    const reading::Engines block = cycle.link.fsEngines();
    const auto& [first, second] = block.engines;
    const auto [third, fourth] = cycle.link.fsEngines34();

    engines.n1Eng1 = first.n1;
    engines.n1Eng2 = second.n1;
    engines.n1Eng3 = third.n1;
    engines.n1Eng4 = fourth.n1;
    engines.n2Eng1 = first.n2;
    engines.n2Eng2 = second.n2;
    engines.egt1Raw = first.egt;
    cycle.cockpit.flight.engineValue13 = block.totalAirTemp;
    return {{first, second, third, fourth}};
}

void readSwitches(SimLink& link, SimEngineData& engines) {
    const reading::EngineFlags flags = link.fsEnginesFlags();
    engines.engineFlags1 = flags.bits;
    engines.engineFlags2 = flags.engine3Mixture;
    engines.engineFlags3 = flags.speedbrakeArmed ? 1 : 0;
    for (int n = 1; n <= kMaxEngines; ++n) engines.engineShutdown[n] = engines.fuelCutOff(n);

    const reading::StarterFlags starters = link.fsStarterFlags();
    engines.starterBits1 = starters.fuelOn;
    engines.starterBits2 = starters.starterOn;
    engines.starterBits3 = starters.burning;
}

double correctedEgt(const Cockpit& cockpit, int engine, double egt) {
    const AircraftType& type = cockpit.aircraft;
    if (type.egtFactor != 0) egt *= type.egtFactor;
    if (cockpit.link.craftMatch && engine <= 2) egt *= kMatchedCraftEgtFactor;
    return cockpit.engines.burning(engine) ? std::max(egt, type.egtIdleOverride) : egt;
}

void noteFailure(Cockpit& cockpit, int engine, double n1) {
    SimEngineData& engines = cockpit.engines;
    const bool failed = engine <= engines.engineCount() && n1 < kFailedBelowN1 &&
                        cockpit.flight.ias > kFailedAboveKnots;
    engines.engineFailMask = withBits(engines.engineFailMask, engines.bitOf(engine), failed);
    engines.engineOut = engines.engineFailMask != 0;
}

void countFuelUsed(const Cycle& cycle, int engine, double poundsPerHour) {
    SimEngineData& engines = cycle.cockpit.engines;
    const bool flying = cycle.cockpit.link.simState == 0;
    engines.fuelUsedStep[engine] = flying ? finiteOr(poundsPerHour * cycle.elapsed / 3600) : 0;
    engines.fuelUsed[engine] += std::max(engines.fuelUsedStep[engine], 0.0);
}

/// The oil of engines 1 and 2 moves slowly, as real oil does.
void easeOil(ShownEngine& shown, const reading::Oil& oil, double quantity, double n) {
    shown.oilPress = eased(shown.oilPress, oil.pressure, n);
    shown.oilTemp = eased(shown.oilTemp, oil.temperature, n);
    if (shown.n1 > kOilWarmAboveN1) shown.oilTemp = std::max(shown.oilTemp, kWarmOilTemperature);

    if (shown.oilQty == 0) shown.oilQty = quantity;
    if (quantity != kNoOilQuantity) shown.oilQty = eased(shown.oilQty, quantity, n);
}

}  // namespace

void EngineFeed::update(const Cycle& cycle, const reading::Flight& poll) {
    SimEngineData& engines = cycle.cockpit.engines;
    const PerEngine<reading::Engine> measured = readEngines(cycle);
    readSwitches(cycle.link, engines);
    readThrustLevers(cycle, poll.throttle1);

    for (int n = 1; n <= kMaxEngines; ++n) {
        const reading::Engine input = starters_[n].update(cycle, n, measured[n]);
        smooth(cycle, n, input);
        // The EPR is modelled from the simulator's own N1, also while the start model spools the
        // dials.
        cycle.ease(shown_[n].epr, makeEPR(measured[n].n1), 10);
        countFuelUsed(cycle, n, input.fuelFlow);
        if (!cycle.settling) noteFailure(cycle.cockpit, n, input.n1);
    }
    // The oil goes on from where the last reader left it.
    for (int n = 1; n <= kMaxEngines; ++n) {
        const ShownEngine now = engines.shown(n);
        ShownEngine& shown = shown_[n];
        shown.oilTemp = now.oilTemp;
        shown.oilPress = now.oilPress;
        shown.oilQty = now.oilQty;
        engines.setShown(n, shown);
    }
    ReadEngineOils(cycle.link, engines, cycle.settling);

    readThrustReference(cycle);
    learnThrottle(cycle);
}

void EngineFeed::readThrustLevers(const Cycle& cycle, double throttle1) {
    const auto [throttle2, throttle3, throttle4] = cycle.link.fsThrottles();
    const PerEngine<double> levers{{throttle1, throttle2, throttle3, throttle4}};
    for (int n = 1; n <= kMaxEngines; ++n) shown_[n].throttle = std::min(levers[n], kReverseLever);
}

void EngineFeed::smooth(const Cycle& cycle, int engine, const reading::Engine& input) {
    const Cockpit& cockpit = cycle.cockpit;
    const bool buffered = !cockpit.settings.noEngineValueBuffering;
    const bool sluggish = engine <= 2 && cockpit.systems.failureGroup == kSluggishEgtGroup + engine;
    const double egtDamping = sluggish ? 120 : 20;

    ShownEngine& shown = shown_[engine];
    cycle.ease(shown.n1, input.n1, buffered ? 10 : 1);
    cycle.ease(shown.n2, input.n2, buffered ? 10 : 1);
    cycle.ease(shown.egt, correctedEgt(cockpit, engine, input.egt), buffered ? egtDamping : 1);
    cycle.ease(shown.fuelFlow, input.fuelFlow, 10);
}

void ReadEngineOils(SimLink& link, SimEngineData& engines, bool settling) {
    const PerEngine<reading::Oil> oils{link.fsOils()};
    const reading::OilsExtra extra = link.fsOilsExtra();
    const PerEngine<double> quantity{extra.quantity};
    const PerEngine<double> vibration{extra.vibration};

    for (int n = 1; n <= kMaxEngines; ++n) {
        ShownEngine shown = engines.shown(n);
        shown.vibration = vibration[n];
        if (n <= 2) {
            easeOil(shown, oils[n], quantity[n], settling ? 1 : 30);
        } else {
            shown.oilTemp = oils[n].temperature;
            shown.oilPress = oils[n].pressure;
            shown.oilQty = quantity[n];
        }
        engines.setShown(n, shown);
    }
}

void EngineFeed::readThrustReference(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    SimEngineData& engines = cockpit.engines;
    const auto [tenths, mode] = cycle.link.fsThrust();
    const bool given = tenths > 50;

    cockpit.autopilot.thrustRefMode =
        mode >= kSecondReference ? cockpit.autopilot.lastThrustRefMode : mode;
    engines.n1Limit = given ? tenths / 10.0 : 0;
    engines.n1RefPerEngine = mode > kSecondReference;
    if (engines.n1RefPerEngine) {
        engines.n1RefEng1 = tenths / 10.0;
        engines.n1RefEng2 = (mode - kSecondReference) / 10.0;
    }

    // Under a thrust mode the type's reference stands. The N1 dial writes the target too, so the
    // simulator's is taken only when it changes.
    const bool followed = given && cockpit.autopilot.thrustRefMode == 0;
    if (n1Reference_.arrived(followed ? tenths : 0)) engines.n1RefTarget = tenths / 10.0;
    if (!followed) {
        const double n1Ref = cockpit.aircraft.n1Ref;
        engines.n1RefTarget = n1Ref < 20 ? kDefaultN1Reference : n1Ref;
    }
}

void EngineFeed::learnThrottle(const Cycle& cycle) {
    SimEngineData& engines = cycle.cockpit.engines;
    const int percent = nearest(engines.throttle1);
    if (leverPercent_.changed(percent) || cycle.settling) leverMovedAt_.set(cycle.now);

    float* const entry = elementAt(engines.throttleN1Table, percent);
    if (entry && engines.burning(1) && leverMovedAt_.expired(kLeverSettledSeconds, cycle.now)) {
        *entry = static_cast<float>(engines.n1Eng1);
    }
}

}  // namespace zar
