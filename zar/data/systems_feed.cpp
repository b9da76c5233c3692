#include "zar/data/systems_feed.h"

#include "zar/base/geodesy.h"
#include "zar/data/system_variables.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kHighestHydraulicPressure = 11000;
constexpr double kApuOnSpeed = 90;     ///< Percent.
constexpr double kApuWarmEgt = 100;    ///< Degrees C.
constexpr double kStormDistance = 32;  ///< NM.

// Brake temperatures, degrees C
constexpr double kHeatPerKnotSecond = 0.1;  ///< At full brake.
constexpr double kCoolingPerSecond = 0.2;
constexpr double kHottestBrake = 745;

void readFailures(const Cycle& cycle) {
    SystemVariables& sysVars = cycle.sysVars;
    Cockpit& cockpit = cycle.cockpit;
    SimSystemsData& systems = cockpit.systems;

    cockpit.engines.eng1Fail = sysVars.isOn("Eng1Fail");
    cockpit.engines.eng2Fail = sysVars.isOn("Eng2Fail");
    systems.failureCode = nearest(sysVars.GetSysVar("FailureCode"));
    systems.failureGroup = nearestAs<std::int16_t>(systems.failureCode).value_or(0);
    systems.fireStatus = nearest(sysVars.GetSysVar("firestatus"));
    systems.irsNotAligned[0] = cockpit.link.systemsPresent && sysVars.isOn("irsnotaligned");

    const reading::Overrides overrides = cycle.link.fsOverrides();
    systems.override1 = overrides.active;
    systems.override8 = overrides.vibration1;
    systems.override9 = overrides.vibration2;
}

void readControlLoading(const Cycle& cycle) {
    SimSystemsData& systems = cycle.cockpit.systems;
    systems.fbwState = cycle.link.qvFBW().value_or(0);

    const bool installed = hasAny(systems.fbwState, control_loading::kInstalled);
    systems.ctrlLoadFlag = installed && !hasAny(systems.fbwState, control_loading::kNormal);
    systems.controlLoadStatus =
        installed ? nearest(cycle.sysVars.GetSysVar("controlloadstatus")) : 0;
    systems.controlLoadLow = systems.controlLoadStatus & 0x1F;
    systems.controlLoadHigh = (systems.controlLoadStatus >> 5) & 0x1F;
}

void readHydraulics(const Cycle& cycle) {
    const auto psi = [&](std::string_view name) {
        return nearest(limited(cycle.sysVars.GetSysVar(name), 0, kHighestHydraulicPressure));
    };
    const int first = psi("HydPress1");
    const int second = psi("HydPress2");
    const int third = psi("HydPress3");
    cycle.cockpit.systems.systemsValues = {first, second, third, 0, first + second + third};
}

void heatBrakes(const Cycle& cycle) {
    const SimFlightData& flight = cycle.cockpit.flight;
    SimSystemsData& systems = cycle.cockpit.systems;
    const double rolling = flight.onGround() ? flight.groundSpeed : 0;

    for (int wheel = 1; wheel <= 4; ++wheel) {
        const double brake = (wheel <= 2 ? systems.brakeLeft : systems.brakeRight) / kFullTravel;
        const double perSecond = kHeatPerKnotSecond * rolling * brake - kCoolingPerSecond;
        double& target = systems.brakeTempTarget[wheel];
        target = limited(target + perSecond * cycle.elapsed, 0, kHottestBrake);
    }
}

}  // namespace

void easeApu(SimSystemsData& systems, SystemVariables& sysVars, bool settling) {
    const double n = settling ? 1 : 20;
    const double apuSpeed = sysVars.GetSysVar("APUn");
    const double bleed = sysVars.GetSysVar("APUbleed");
    const bool underLoad = apuSpeed > kApuOnSpeed && bleed != 0;
    systems.apuRpm = eased(systems.apuRpm, apuSpeed + (underLoad ? 0.5 : 0), n);
    systems.apuEgt = eased(systems.apuEgt, sysVars.GetSysVar("APUegt"), n);
    systems.apuBleedAir = systems.apuEgt < kApuWarmEgt ? 0 : bleed;
}

void SystemsFeed::update(const Cycle& cycle) {
    readFailures(cycle);
    readControlLoading(cycle);
    cycle.cockpit.display.contPanelSource =
        static_cast<PanelSource>(nearest(cycle.sysVars.GetSysVar("contpanelsource")));
    DoSystems(cycle);
    placeStorm(cycle);
}

void SystemsFeed::DoSystems(const Cycle& cycle) {
    SystemVariables& sysVars = cycle.sysVars;
    SimSystemsData& systems = cycle.cockpit.systems;
    readHydraulics(cycle);
    heatBrakes(cycle);

    easeApu(systems, sysVars, cycle.settling);

    // Only on change, so that the keys for the signs still work.
    if (!cycle.cockpit.link.systemsPresent) return;
    const bool noSmoking = sysVars.isOn("nosmokingsign");
    const bool seatbelts = sysVars.isOn("seatbeltsign");
    if (noSmokingSign_.changed(noSmoking)) systems.noSmokingSign = noSmoking;
    if (seatbeltSign_.changed(seatbelts)) systems.seatbeltSign = seatbelts;
}

void SystemsFeed::placeStorm(const Cycle& cycle) {
    const SimFlightData& flight = cycle.cockpit.flight;
    MapState& map = cycle.cockpit.map;
    map.stormSimOn = cycle.sysVars.isOn("StormSim");
    // Once it is cleared, the next storm is a new one, even where the last stood.
    if (!map.stormSimOn) cycle.navData.weather.stormCompiledFor.reset();
    if (!storm_.arrived(map.stormSimOn)) return;

    const GeoPoint ahead =
        ProjectPoint({flight.latitude, flight.longitude}, flight.magHeading, kStormDistance);
    map.stormRefLat = ahead.lat;
    map.stormRefLon = ahead.lon;
}

}  // namespace zar
