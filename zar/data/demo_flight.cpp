#include "zar/data/demo_flight.h"

#include "zar/data/epr.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kSwingSeconds = 60;
constexpr double kLongestStep = 1;  ///< Seconds; a window that was minimised does not jump.

void setSpeed(SimFlightData& flight, double knots) {
    flight.ias = flight.rawIas = flight.standbyIas = flight.tas = flight.groundSpeed = knots;
}

void setCruisingAircraft(Cockpit& cockpit) {
    SimEngineData& engines = cockpit.engines;
    for (int n = 1; n <= kMaxEngines; ++n) {
        engines.setShown(n, {.n1 = 85, .n2 = 92, .egt = 650, .fuelFlow = 2800, .epr = makeEPR(85)});
    }
    engines.n1Eng1 = engines.n1Eng2 = engines.n1Eng3 = engines.n1Eng4 = engines.displayedN1(1);
    engines.fuelQtyLeft = engines.fuelQtyRight = 6000;
    engines.fuelLevelLeft = engines.fuelLevelRight = 70;

    cockpit.systems.simOut1 = cockpit.systems.simOut8 = 0;  // Flaps and gear are up.
    cockpit.flight.apFlagBit = false;
    cockpit.flight.aoa = kAvionicsOn;
}

}  // namespace

void DemoFlight::fly(const Cycle& cycle) {
    SimFlightData& flight = cycle.cockpit.flight;
    const double step = limited(cycle.elapsed, 0, kLongestStep);
    seconds_ += step;
    const double swing = MySin(360 * seconds_ / kSwingSeconds);

    flight.bank = 20 * swing;
    flight.pitch = 2.5 + 2 * swing;
    flight.vs = 1000 * swing;
    flight.mach = 0.45;
    setSpeed(flight, 250 + 10 * swing);

    heading_ = FixAngle(heading_ + flight.bank / 10 * step);
    altitude_ += flight.vs / 60 * step;
    position_ = ProjectPoint(position_, heading_, flight.groundSpeed / 3600 * step);

    flight.magHeading = heading_;
    flight.altitude = flight.copilotAlt = flight.simOut2 = altitude_;
    flight.radioAlt = flight.rawRadioAlt = altitude_;
    flight.latitude = position_.lat;
    flight.longitude = position_.lon;
    setCruisingAircraft(cycle.cockpit);
}

void holdParked(Cockpit& cockpit) {
    SimFlightData& flight = cockpit.flight;
    setSpeed(flight, 0);
    flight.mach = flight.vs = flight.speedTrend = flight.pitch = flight.bank = 0;
}

}  // namespace zar
