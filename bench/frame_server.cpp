// What a user without a graphics card pays: frames drawn by the software renderer with the raster
// threads that it starts itself, and the processor time of all the process's threads.

#include "bench/frame_server.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/workload.h"
#include "zar/platform/raster_threads.h"
#include "zar/state/layout_state.h"

extern char** environ;

namespace zar {
namespace {

constexpr PixelSize kScreen = {1356, 1356};
constexpr int kWarmUpFrames = 10;
constexpr const char* kThreadsVariable = "LP_NUM_THREADS";

/// Where the frame server reads its requests and writes its answers.
constexpr int kRequests = 3;
constexpr int kAnswers = 4;

std::optional<std::string>& serverThreads() {
    static std::optional<std::string> threads;
    return threads;
}

struct FrameCost {
    double processorSeconds = 0;
    double wallSeconds = 0;
};

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename T>
bool send(int descriptor, const T& value) {
    return write(descriptor, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

template <typename T>
bool receive(int descriptor, T& value) {
    return read(descriptor, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

/// The threads that the renderer starts: what the variable says, or one a core.
int rasterThreads() {
    const char* set = std::getenv(kThreadsVariable);
    if (set) return std::atoi(set);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return cores > 1 ? cores : 0;
}

/// A frame server in a child process, linked by two pipes.
class FrameServer {
public:
    explicit FrameServer(int layout) {
        std::array<int, 2> requests{};
        std::array<int, 2> answers{};
        if (pipe2(requests.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");

        // Only the two ends that the server uses reach it, else it would never see a hang-up.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requests[0], kRequests);
        posix_spawn_file_actions_adddup2(&actions, answers[1], kAnswers);
        std::string self = "/proc/self/exe";
        std::string flag = std::string(kFrameServerFlag) + std::to_string(layout);
        std::array<char*, 3> arguments = {self.data(), flag.data(), nullptr};
        std::vector<std::string> variables = environment();
        std::vector<char*> pointers;
        for (std::string& variable : variables) pointers.push_back(variable.data());
        pointers.push_back(nullptr);
        const int failed = posix_spawn(&child_, self.c_str(), &actions, nullptr, arguments.data(),
                                       pointers.data());
        posix_spawn_file_actions_destroy(&actions);
        close(requests[0]);
        close(answers[1]);
        requests_ = requests[1];
        answers_ = answers[0];
        if (failed != 0 || !receive(answers_, threads_))
            throw std::runtime_error("the frame server did not start");
    }

    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    ~FrameServer() {
        close(requests_);
        close(answers_);
        waitpid(child_, nullptr, 0);
    }

    int threads() const { return threads_; }

    FrameCost frame() {
        FrameCost cost;
        if (!send(requests_, char{1}) || !receive(answers_, cost))
            throw std::runtime_error("the frame server stopped");
        return cost;
    }

private:
    static std::vector<std::string> environment() {
        std::vector<std::string> variables;
        const std::string prefix = std::string(kThreadsVariable) + "=";
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with(prefix)) variables.emplace_back(*variable);
        }
        if (serverThreads()) variables.push_back(prefix + *serverThreads());
        return variables;
    }

    pid_t child_ = 0;
    int requests_ = -1;
    int answers_ = -1;
    int threads_ = 0;
};

/// Processor time of all threads a frame, in a maximised window of 1356 x 1356.
void threaded(benchmark::State& state) {
    FrameServer server(static_cast<int>(state.range()));
    double wall = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const FrameCost cost = server.frame();
        state.SetIterationTime(cost.processorSeconds);
        wall += cost.wallSeconds;
    }
    state.counters["threads"] = server.threads();
    state.counters["wall_ms"] = benchmark::Counter(wall * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(threaded)->DenseRange(1, kLastLayout)->UseManualTime();

}  // namespace

void setServerThreads(std::optional<std::string> threads) { serverThreads() = std::move(threads); }

int serveFrames(int layout) {
    using Stopwatch = std::chrono::steady_clock;
    chooseRasterThreads();
    Workload rig;
    rig.platform.desktop.screen = kScreen;
    rig.show(layout);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) rig.drawUnwatched();
    if (!send(kAnswers, rasterThreads())) return EXIT_FAILURE;

    // All that the threads do between two answers is counted, so none of it is lost.
    double before = processorSeconds();
    char request = 0;
    while (receive(kRequests, request)) {
        const auto start = Stopwatch::now();
        rig.drawUnwatched();
        const std::chrono::duration<double> wall = Stopwatch::now() - start;
        const double now = processorSeconds();
        if (!send(kAnswers, FrameCost{now - before, wall.count()})) break;
        before = now;
    }
    return EXIT_SUCCESS;
}

}  // namespace zar
