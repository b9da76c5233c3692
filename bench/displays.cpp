#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/workload.h"
#include "zar/artwork/artwork.h"
#include "zar/data/data_cycle.h"
#include "zar/draw/scene.h"
#include "zar/frame/layout_view.h"
#include "zar/nd/map_layers.h"

namespace zar {
namespace {

void layout(benchmark::State& state) {
    Workload rig;
    rig.show(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto iteration : state) rig.drawUnwatched();
}
BENCHMARK(layout)->DenseRange(1, kLastLayout);

void cycle(benchmark::State& state) {
    Workload rig;
    rig.show(kLayoutZar);
    const Scene& scene = rig.scene();
    DataCycle data({scene.cockpit, scene.link, scene.sysVars, scene.navData, scene.clock,
                    scene.files, scene.log});
    for ([[maybe_unused]] auto iteration : state) data.ShowData();
}
BENCHMARK(cycle);

void relist(benchmark::State& state) {
    Workload rig;
    rig.show(kLayoutZar);
    for ([[maybe_unused]] auto iteration : state) Relist(rig.scene().paint, rig.cockpit());
}
BENCHMARK(relist);

void navaids(benchmark::State& state) {
    Workload rig(static_cast<int>(state.range()));
    rig.show(kLayoutNd, 160);
    for ([[maybe_unused]] auto iteration : state) {
        rig.cockpit().map.invalidateLists();
        LoadNavaids(rig.scene());
    }
}
BENCHMARK(navaids)->Arg(20'000)->Arg(200'000);

/// The slowest frame from before the tile is found until it has been read.
void terrainLoad(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    for ([[maybe_unused]] auto iteration : state) {
        Workload rig;
        rig.show(kLayoutNd);
        rig.addTerrain();
        rig.clock.advance(31);

        std::chrono::duration<double> slowest{};
        for (int frame = 0; frame < 2 * TestCockpit::kFramesPerSecond; ++frame) {
            const auto start = Stopwatch::now();
            rig.drawUnwatched();
            slowest = std::max<std::chrono::duration<double>>(slowest, Stopwatch::now() - start);
        }
        state.SetIterationTime(slowest.count());
    }
}
BENCHMARK(terrainLoad)->Name("terrain/load")->UseManualTime()->Iterations(3);

void terrainDraw(benchmark::State& state) {
    Workload rig;
    rig.addTerrain();
    rig.ini("TerrSize=3");
    rig.ini("TerrMode=3");
    rig.show(kLayoutNd);
    for ([[maybe_unused]] auto iteration : state) rig.drawUnwatched();
}
BENCHMARK(terrainDraw)->Name("terrain/draw");

}  // namespace
}  // namespace zar
