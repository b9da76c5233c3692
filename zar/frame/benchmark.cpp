#include "zar/frame/benchmark.h"

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/base/version.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/window_style.h"

namespace zar {
namespace {

constexpr double kSeconds = 5;

/// The heading in degrees and the airspeed in knots rise by this in every frame, and what the
/// airspeed has reached is the result.
constexpr double kRisePerFrame = 1.4;
constexpr double kFeetPerFrame = 3;

void swing(SimFlightData& flight) {
    flight.pitch = 20 * MySin(flight.ias / 3);
    flight.bank = 13 * MyCos(flight.ias / 3);
}

/// Without a simulator the data cycle parks the aircraft between frames, so the flight is worked
/// out from the frames drawn.
void fly(SimFlightData& flight, int frames) {
    flight.ias = kRisePerFrame * frames;
    flight.magHeading = FixAngle(flight.ias);
    flight.altitude = flight.rawRadioAlt = flight.radioAlt = kFeetPerFrame * frames;
    swing(flight);
}

/// One frame's step, from the values that a simulator that has turned up has just given.
void step(SimFlightData& flight) {
    flight.magHeading = FixAngle(flight.magHeading + kRisePerFrame);
    flight.altitude += kFeetPerFrame;
    flight.rawRadioAlt += kFeetPerFrame;
    flight.radioAlt += kFeetPerFrame;
    flight.ias += kRisePerFrame;
    swing(flight);
}

void park(SimFlightData& flight) {
    flight.latitude = 33.933844577199;
    flight.longitude = -118.418497033417;
    flight.magHeading = 68.9775828961283;
    flight.altitude = 162.806672810872;
    flight.rawRadioAlt = flight.radioAlt = 7;
    flight.ias = 0;
    flight.pitch = 0.5;
    flight.bank = 0;
}

std::string report(const Cockpit& cockpit) {
    return join("System OpenGL Benchmark Value is ", std::to_string(cockpit.program.scratchLong),
                cockpit.settings.useTimer ? " (UseTimer=On limits performance)" : "",
                "\r\n\r\nOpenGL: ", cockpit.program.openGlModeText,
                "\r\n\r\nAny value above 150 is good.");
}

}  // namespace

void Benchmark::start(Cockpit& cockpit, Window& window, double now) {
    Settings& settings = cockpit.settings;
    if (cockpit.link.linkOpened || settings.startElecOff) settings.benchmarkOff = true;
    if (settings.benchmarkOff) return;

    cockpit.program.benchmarkSavedLayout = cockpit.display.displayMode;
    window.setState(WindowState::Maximised);
    // The run counts from the nearest whole second, so it lasts 4.5 to 5.5 s.
    cockpit.program.scratchLong = nearest(now);
    start_.set(cockpit.program.scratchLong);
    cockpit.display.displayMode = kLayoutNdZar;
}

void Benchmark::takeLayout(Cockpit& cockpit) { cockpit.display.displayMode = kLayoutZar; }

void Benchmark::draw(Displays& displays, const Desktop& desktop) {
    Scene& scene = displays.scene;
    Cockpit& cockpit = scene.cockpit;

    if (cockpit.link.connected) {
        step(cockpit.flight);
    } else {
        fly(cockpit.flight, ++frames_);
    }
    const View view = viewOf(cockpit.layout.view(kLayoutZar), true);
    scene.paint.translate(view.shift, view.depth);
    displays.crtZAR({});

    if (cockpit.link.connected || start_.expired(kSeconds, scene.clock.now())) {
        finish(cockpit, desktop);
    }
}

void Benchmark::finish(Cockpit& cockpit, const Desktop& desktop) {
    cockpit.program.scratchLong = nearest(cockpit.flight.ias);
    cockpit.settings.benchmarkOff = true;
    park(cockpit.flight);
    cockpit.display.displayMode = cockpit.program.benchmarkSavedLayout;

    // A simulator that has turned up cut the run short, so the figure means nothing.
    if (!cockpit.link.connected) {
        desktop.platform.showNotice(std::string(kProgramTitle), report(cockpit));
    }
    restoreWindow(desktop.window, cockpit.layout, cockpit.display.displayMode);

    cockpit.display.brightness = 0;
    cockpit.requests.relist = true;
    cockpit.map.invalidateLists();
}

}  // namespace zar
