#include "tests/support/test_cockpit.h"

#include "simtap/export_table.h"
#include "standin/publish.h"
#include "standin/world_files.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/platform/disk.h"
#include "zar/platform/file_names.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

constexpr double kFrameSeconds = 1.0 / TestCockpit::kFramesPerSecond;

struct StaticLinkLibrary final : Library {
    void* find(const char* name) const override { return simtap::findExport(name); }
};

std::string_view keyOf(std::string_view line) { return trimmed(line.substr(0, line.find('='))); }

}  // namespace

TestCockpit::TestCockpit(Invocation invocation) : platform(std::move(invocation)) {
    platform.libraryLoader = [](const std::string&) {
        return std::make_unique<StaticLinkLibrary>();
    };
    platform.programFiles = &files;
    platform.onWait = [this](int milliseconds) {
        if (!running()) clock.advance(milliseconds / 1000.0);
    };
    stage();
    hold(standin::parked());
}

TestCockpit::~TestCockpit() = default;

void TestCockpit::stage() {
    Disk sources(ZAR_STAGE_FOLDER);
    for (const std::string folder : {"", "types\\"}) {
        for (const std::string& name : sources.matching(folder, "*")) {
            files.put(folder + name, sources.read(folder + name).value());
        }
    }
    for (const auto& [name, bytes] : standin::worldFiles()) files.put(name, bytes);
    files.put(libraryFileName(kProgramBaseName), "linked statically");
    files.put("zar.ini", files.contents("zar.bni"));
    ini("Benchmark=Off");
}

void TestCockpit::ini(std::string_view line) {
    const std::string before = files.contents("zar.ini");
    std::string after;
    for (const std::string_view old : splitLines(before)) {
        if (!equalsIgnoringCase(keyOf(old), keyOf(line))) after += join(old, kLineEnd);
    }
    files.put("zar.ini", join(after, line, kLineEnd));
}

void TestCockpit::hold(const standin::FlightState& state) {
    flight_.reset();
    sim.load(state);
}

void TestCockpit::fly(double seconds) {
    constexpr double kLongestStep = 0.1;
    if (!flight_) sim.load(flight_.emplace().state());
    for (; seconds > 0; seconds -= kLongestStep) flight_->advance(std::min(seconds, kLongestStep));
    standin::publishFlight(flight_->state(), sim.area);
}

void TestCockpit::launch() {
    if (program_) return;
    program_ = std::make_unique<Program>(host());
    probe_.emplace(program_->scene().paint).look(Look::Away);
    while (program_->phase() < Program::Phase::Running) program_->step();
}

void TestCockpit::start() {
    if (program_) return;
    launch();

    // Clear of the edges of the blink phases, whatever whole or half seconds are run from here.
    clock.set(std::ceil(clock.now()) + 0.25);
    step(0, Look::Marks);
}

void TestCockpit::run(double seconds, Look look) {
    start();
    for (int left = nearest(seconds * kFramesPerSecond); left > 0; --left) {
        // With a frame timer, any pass of the loop may be the last one that draws.
        const bool watched = left == 1 || cockpit().settings.useTimer;
        step(kFrameSeconds, watched ? look : Look::Away);
    }
}

void TestCockpit::skip(double seconds, Look look) {
    start();
    step(seconds, look);
}

void TestCockpit::step(double seconds, Look look) {
    clock.advance(seconds);
    if (flight_) fly(seconds);
    if (!running()) return;

    const int shownBefore = platform.record.mainWindow.framesShown;
    if (probe_) probe_->look(look);
    program_->step();
    if (look != Look::Away && platform.record.mainWindow.framesShown != shownBefore) {
        frame_ = probe_->frame();
    }
}

void TestCockpit::drawUnwatched() {
    start();
    probe_.reset();
    scene().paint.setRasterising(true);
    step(kFrameSeconds, Look::Away);
}

void TestCockpit::close() {
    platform.post(CloseEvent{});
    step(0, Look::Away);
    probe_.reset();
    program_.reset();
    while (platform.pollEvent()) continue;
}

void TestCockpit::press(Key key, Modifiers modifiers) {
    start();
    platform.post(KeyEvent{key, modifiers});
}

bool TestCockpit::running() const {
    return program_ && program_->phase() == Program::Phase::Running;
}

Cockpit& TestCockpit::cockpit() { return program_->cockpit(); }

Scene& TestCockpit::scene() { return program_->scene(); }

Host TestCockpit::host() { return {platform, files, clock, updateKey}; }

int TestCockpit::timesLogged(std::string_view text) const {
    const std::string log = logText();
    int times = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

}  // namespace zar
