#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int count, char** arguments) {
    // The software renderer on one core, like the old computer behind a cockpit's screen.
    setenv("LP_NUM_THREADS", "0", 0);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
