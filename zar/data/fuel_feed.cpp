#include "zar/data/fuel_feed.h"

#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kCapacitySeconds = 10;

void deriveWeights(Cockpit& cockpit, double fuel) {
    AircraftType& type = cockpit.aircraft;
    if (cockpit.cdu.cduWeightNoFuel > 0) {
        type.netWeight = nearest(cockpit.cdu.cduWeightNoFuel);
        type.payload = 0;
    }
    type.grossWeight = nearest(fuel + type.netWeight + type.payload);
}

}  // namespace

void FuelFeed::update(const Cycle& cycle) {
    SimEngineData& engines = cycle.cockpit.engines;
    const reading::Engines mains = cycle.link.fsEngines();
    const auto [leftOuter, rightOuter, centre] = cycle.link.fsFuelEx();
    const double factor = cycle.cockpit.aircraft.fuelFactor;
    const double divisor = factor != 0 ? factor : 1;

    engines.fuelQtyLeft = mains.leftMain.quantity / divisor;
    engines.fuelQtyRight = mains.rightMain.quantity / divisor;
    engines.fuelQtyTotalExtra = centre.quantity;
    engines.fuelLevelLeft = mains.leftMain.level;
    engines.fuelLevelRight = mains.rightMain.level;
    engines.fuelLevelExtra = centre.level;

    // The link's first answers are 0, which must not show as "NO TANK" for ten seconds.
    const bool unanswered = cycle.settling && engines.centreTankCapacity == 0;
    if (unanswered || capacityReadAt_.due(kCapacitySeconds, cycle.now)) {
        engines.centreTankCapacity = cycle.link.fsFuelTanks().centre;
    }

    deriveWeights(cycle.cockpit, engines.fuelQtyLeft + engines.fuelQtyRight + centre.quantity +
                                     leftOuter.quantity + rightOuter.quantity);
}

}  // namespace zar
