#include "zar/data/engine_start_model.h"

#include <algorithm>
#include <cmath>

#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLeverEndsStart = 10;  ///< Percent.
constexpr double kStarterCutoutN2 = 50;

/// How far a spool of `seconds` has come, 0 to 1. At its end, its timer is cleared.
double progress(Stamp& timer, double seconds, double now) {
    if (timer.within(seconds, now)) return timer.age(now) / seconds;
    timer.clear();
    return 1;
}

bool spooling(const EngineStartModel& model) {
    return std::ranges::any_of(
        std::array{model.n1StartupTime, model.n2ContinueTime, model.egtStartupTime,
                   model.n1ShutdownTime, model.n2ShutdownTime, model.egtShutdownTime},
        &Stamp::isSet);
}

bool modelRuns(const Cockpit& cockpit) {
    return cockpit.flight.onGround() && cockpit.aircraft.n2StartupDelay > 0 &&
           !cockpit.settings.ignoreEngineStartParam;
}

void setStartValve(SimEngineData& engines, int engine, bool open) {
    if (engine == 1) engines.startValveOpen1 = open;
    if (engine == 2) engines.startValveOpen2 = open;
}

}  // namespace

reading::Engine EngineStarter::update(const Cycle& cycle, int engine, reading::Engine measured) {
    SimEngineData& engines = cycle.cockpit.engines;
    EngineStartModel& model = engines.startModel[engine];

    const bool runs = modelRuns(cycle.cockpit) && !cycle.settling;
    const StartPhase wanted = nextPhase(engines, engine);
    const StartPhase phase = runs ? wanted : StartPhase::Idle;
    if (phase != model.startPhase) enter(cycle, engine, phase);

    if (phase == StartPhase::Idle) {
        model.n1ModelValue = measured.n1;
        model.n2ModelValue = measured.n2;
        model.egtModelValue = measured.egt;
    }
    spool(cycle, model);
    if (runs && model.n2ModelValue > kStarterCutoutN2) setStartValve(engines, engine, false);

    return {.n1 = model.n1ModelValue,
            .n2 = model.n2ModelValue,
            .fuelFlow = measured.fuelFlow,
            .egt = model.egtModelValue};
}

StartPhase EngineStarter::nextPhase(const SimEngineData& engines, int engine) {
    const EngineStartModel& model = engines.startModel[engine];
    const Switches is{engines.starterOn(engine), engines.fuelOn(engine), engines.burning(engine)};
    const Switches was = std::exchange(before_, is);

    if (is.starter && !was.starter && !is.burning) return StartPhase::Crank;
    if (was.fuel && !is.fuel && was.burning) return StartPhase::Shutdown;

    switch (model.startPhase) {
        case StartPhase::Crank:
            if (is.fuel && is.burning) return StartPhase::LightOff;
            return is.starter ? StartPhase::Crank : StartPhase::Shutdown;
        case StartPhase::LightOff:
            if (engines.shown(engine).throttle > kLeverEndsStart) return StartPhase::Idle;
            [[fallthrough]];
        default: return spooling(model) ? model.startPhase : StartPhase::Idle;
    }
}

void EngineStarter::enter(const Cycle& cycle, int engine, StartPhase phase) {
    SimEngineData& engines = cycle.cockpit.engines;
    EngineStartModel& model = engines.startModel[engine];
    from_ = {.n1 = model.n1ModelValue, .n2 = model.n2ModelValue, .egt = model.egtModelValue};
    model = {phase, from_.n1, from_.n2, from_.egt};

    switch (phase) {
        case StartPhase::Idle: break;
        case StartPhase::Crank:
            model.n2StartupTime.set(cycle.now);
            setStartValve(engines, engine, true);
            break;
        case StartPhase::LightOff:
            from_.n1 = std::max(from_.n1, cycle.cockpit.aircraft.n1Init);
            model.n1StartupTime.set(cycle.now);
            model.n2ContinueTime = model.egtStartupTime = model.n1StartupTime;
            break;
        case StartPhase::Shutdown:
            model.n1ShutdownTime.set(cycle.now);
            model.n2ShutdownTime = model.egtShutdownTime = model.n1ShutdownTime;
            setStartValve(engines, engine, false);
            break;
    }
}

void EngineStarter::spool(const Cycle& cycle, EngineStartModel& model) const {
    const AircraftType& type = cycle.cockpit.aircraft;
    const auto ramp = [&](double from, double to, Stamp& timer, double seconds) {
        return std::lerp(from, to, progress(timer, seconds, cycle.now));
    };

    switch (model.startPhase) {
        case StartPhase::Idle: break;
        case StartPhase::Crank:
            model.n1ModelValue =
                ramp(from_.n1, type.n1Crank, model.n2StartupTime, type.n2StartupDelay);
            model.n2ModelValue =
                ramp(from_.n2, type.n2Crank, model.n2StartupTime, type.n2StartupDelay);
            break;
        case StartPhase::LightOff: {
            model.n1ModelValue =
                ramp(from_.n1, type.n1Stable, model.n1StartupTime, type.n1StartupDelay);
            model.n2ModelValue =
                ramp(from_.n2, type.n2Stable, model.n2ContinueTime, type.n2ContinueDelay);
            // The EGT takes as long to fall from its peak as it took to get there.
            const double legs = ramp(0, 2, model.egtStartupTime, 2 * type.egtStartupDelay);
            model.egtModelValue = legs < 1 ? std::lerp(from_.egt, type.egtRef, legs)
                                           : std::lerp(type.egtRef, type.egtStable, legs - 1);
            break;
        }
        case StartPhase::Shutdown:
            model.n1ModelValue = ramp(from_.n1, 0, model.n1ShutdownTime, type.n1ShutdownDelay);
            model.n2ModelValue = ramp(from_.n2, 0, model.n2ShutdownTime, type.n2ShutdownDelay);
            model.egtModelValue = ramp(from_.egt, cycle.cockpit.flight.totalAirTemperature(),
                                       model.egtShutdownTime, type.egtShutdownDelay);
            break;
    }
}

}  // namespace zar
