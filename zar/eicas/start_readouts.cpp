#include "zar/eicas/start_readouts.h"

#include <cmath>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/engine_readings.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// With a blank in place of a plus sign.
std::string signedText(double value) { return (value < 0 ? "" : " ") + singleText(value); }

/// The start model's clock: the time of day, in single precision.
float timeOfDay(double seconds) { return static_cast<float>(std::fmod(seconds, kSecondsPerDay)); }

/// A spool that began before midnight runs on after it.
float secondsSince(double start, double now) {
    const float seconds = timeOfDay(now) - timeOfDay(start);
    return seconds < 0 && start < now ? seconds + static_cast<float>(kSecondsPerDay) : seconds;
}

void drawColumn(Scene& scene, int engine) {
    const SimEngineData& engines = scene.cockpit.engines;
    const EngineStartModel& model = engines.startModel[engine];
    const ShownEngine shown = engines.shown(engine);
    const double now = scene.clock.now();

    const auto write = [&](int y, std::string_view label, const std::string& value) {
        scene.paint.glText(join(label, value), {30, y}, 10);
    };
    const auto elapsed = [&](int y, std::string_view label, const Stamp& start) {
        if (start.isSet()) write(y, label, signedText(secondsSince(now - start.age(now), now)));
    };
    const auto moment = [&](const Stamp& start) {
        return signedText(start.isSet() ? timeOfDay(now - start.age(now)) : 0);
    };
    const auto variable = [&](std::string_view name) {
        return signedText(scene.sysVars.GetSysVar(join(name, plainText(engine))));
    };
    const auto tenths = [](double value) { return formatNumber(value, "  0.0"); };
    const auto shownTenths = [](double value) { return formatNumber(value, "   0.0"); };

    elapsed(70, "21", model.n2StartupTime);
    elapsed(60, "22", model.n2ContinueTime);
    elapsed(50, "20", model.n2ShutdownTime);
    elapsed(40, "11", model.n1StartupTime);
    write(30, "10", moment(model.n1ShutdownTime));
    write(20, "E1", moment(model.egtStartupTime));
    write(10, "E0", moment(model.egtShutdownTime));
    write(0, "PH", signedText(static_cast<int>(model.startPhase)));
    write(-10, "ST", variable("fsstarter"));
    write(-20, "SF", variable("fsstartflag"));
    write(-30, "CO", variable("fscutoff"));
    write(-40, "N2V", tenths(model.n2ModelValue));
    write(-50, "N1V", tenths(model.n1ModelValue));
    write(-60, "EV", tenths(model.egtModelValue));
    write(-80, "N1R",
          tenths(engine == 1 ? engines.n1Eng1 : engines.n1Eng2) + shownTenths(shown.n1));
    write(-90, "N2R",
          tenths(engine == 1 ? engines.n2Eng1 : engines.n2Eng2) + shownTenths(shown.n2));
}

}  // namespace

void drawEngineStartReadouts(Scene& scene) {
    scene.paint.glGreen();
    for (const int engine : kTwinEngines) {
        const auto placed = scene.paint.translated({-250 + 80 * engine, 100});
        drawColumn(scene, engine);
    }
}

}  // namespace zar
