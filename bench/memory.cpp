// Run these by themselves: what earlier benchmarks have freed would hide what the program takes.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include <GL/gl.h>

#include "bench/workload.h"
#include "zar/frame/layout_view.h"
#include "zar/platform/headless/offscreen_context.h"

namespace zar {
namespace {

constexpr double kMebibyte = 1 << 20;

double residentBytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// With the renderer itself brought in by a first triangle.
double residentWithEmptyContext() {
    const auto context = makeOffscreenContext({1024, 768});
    glClear(GL_COLOR_BUFFER_BIT);
    glRecti(0, 0, 1, 1);
    glFinish();
    return residentBytes();
}

void resident(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double empty = residentWithEmptyContext();
        Workload rig;
        rig.show(kLayoutOverview);
        for (int frame = 0; frame < 100; ++frame) rig.drawUnwatched();
        state.counters["MiB"] = (residentBytes() - empty) / kMebibyte;
    }
}
BENCHMARK(resident)->Name("memory/resident")->Iterations(1);

/// Display lists live on the heap, so this counts them too. The log is off: it is kept in memory.
void hour(benchmark::State& state) {
    constexpr double kCircuitSeconds = 1200;
    for ([[maybe_unused]] auto iteration : state) {
        Workload rig;
        rig.ini("Log=Off");
        rig.show(kLayoutOverview);
        const auto flyCircuit = [&] {
            rig.hold(standin::parked());
            rig.fly(0);
            rig.run(kCircuitSeconds, Look::Away);
            return heapBytes();
        };
        const double afterFirst = flyCircuit();
        flyCircuit();
        flyCircuit();
        state.counters["grown bytes"] = flyCircuit() - afterFirst;
    }
}
BENCHMARK(hour)->Name("memory/hour")->Iterations(1);

}  // namespace
}  // namespace zar
