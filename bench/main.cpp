#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/frame_server.h"

namespace {

constexpr std::string_view kThreadsFlag = "--raster_threads=";

}  // namespace

int main(int count, char** arguments) {
    const std::string_view first = count > 1 ? arguments[1] : "";
    if (first.starts_with(zar::kFrameServerFlag)) {
        return zar::serveFrames(std::atoi(first.substr(zar::kFrameServerFlag.size()).data()));
    }

    // Only the user's own setting reaches the frame servers, or --raster_threads=N.
    const char* userThreads = std::getenv("LP_NUM_THREADS");
    if (userThreads) zar::setServerThreads(userThreads);
    if (first.starts_with(kThreadsFlag)) {
        zar::setServerThreads(std::string(first.substr(kThreadsFlag.size())));
        arguments[1] = arguments[0];
        --count;
        ++arguments;
    }

    // The software renderer on one core, like the old computer behind a cockpit's screen.
    setenv("LP_NUM_THREADS", "0", 0);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
