#pragma once

#include <memory>
#include <optional>

#include "standin/in_process.h"
#include "standin/presets.h"
#include "standin/scripted_flight.h"
#include "tests/support/frame_probe.h"
#include "tests/support/memory_file_system.h"
#include "zar/platform/headless/headless_platform.h"
#include "zar/state/cockpit.h"

namespace zar {

class Program;
struct Host;
struct Scene;

/// The whole program off-screen on a stepped clock, in a freshly staged run folder, linked to a
/// stand-in simulator that is parked. The benchmark is switched off. One at a time.
class TestCockpit {
public:
    static constexpr int kFramesPerSecond = 30;

    explicit TestCockpit(Invocation invocation = {});
    ~TestCockpit();

    /// A line of "zar.ini", in place of any line with that key.
    void ini(std::string_view line);

    /// Has the stand-in hold `state`.
    void hold(const standin::FlightState& state);
    /// Jumps `seconds` ahead in the stand-in's scripted flight, which then goes on as frames run.
    void fly(double seconds);

    /// Starts the program, unless it has been, up to its first frame, which `run` then draws.
    void launch();
    /// Starts the program, unless it has been, and draws its first frame a quarter into a second.
    void start();
    /// Runs frames for `seconds`, after `start`. Only the last one is watched, as closely as
    /// `look`.
    void run(double seconds, Look look = Look::Marks);
    /// Lets `seconds` pass in one long frame.
    void skip(double seconds, Look look = Look::Marks);
    /// One frame, rasterised and unwatched as on a real screen. Nothing can be seen after it.
    void drawUnwatched();
    /// Closes the window. The next `start` or `run` begins again in the same folder.
    void close();

    void press(Key key, Modifiers modifiers = Modifiers::None);

    bool running() const;
    /// These need a program that has been started.
    Cockpit& cockpit();
    Scene& scene();
    const Frame& frame() const { return frame_; }

    Host host();
    std::string logText() const { return files.contents("zar.log"); }
    /// How often `text` stands in the log.
    int timesLogged(std::string_view text) const;
    /// What the link has asked of the stand-in.
    const standin::InProcessLink& transport() const { return transport_; }

    MemoryFileSystem files;
    SteppedClock clock;
    standin::Simulator sim;
    HeadlessPlatform platform;
    std::string updateKey;

private:
    void stage();
    void step(double seconds, Look look);

    standin::InProcessLink transport_{sim};
    std::optional<standin::ScriptedFlight> flight_;
    std::unique_ptr<Program> program_;
    std::optional<FrameProbe> probe_;
    Frame frame_;
};

}  // namespace zar
