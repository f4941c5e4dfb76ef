// Software rendering of LV0 at 1280x720 with drawing on, with and without its layered
// backdrop (sky, clouds, two ranges of hills), so the backdrop's share of a frame shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_scene.hpp"

namespace {

// Arg 0: the whole frame; 1: the same frame without the backdrop.
void BM_LevelZeroBackdropFrame(benchmark::State& state) {
    std::unique_ptr<engine::Engine> owned = bench::openScene("LV0", true);
    engine::Engine& e = *owned;
    for (int i = 0; i < 60; ++i) {
        e.frame();  // warm the sprite cache
    }
    if (state.range(0) == 1) {
        for (const char* name : {"Scenery", "CameraParallax"}) {
            if (engine::GameObject* o = e.find(name)) {
                o->setActive(false);
            }
        }
    }
    for (auto _ : state) {
        e.frame();
    }
}
BENCHMARK(BM_LevelZeroBackdropFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& v) { return bench::percentile(v, 0.99); });

}  // namespace
