// The whole first level headless: a scripted drive, crash and flight through the real game.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "bench_scene.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"

namespace {

// Drawing off, as in a run without screenshots.
std::unique_ptr<engine::Engine> openLevel() {
    return bench::openScene("LV0", false);
}

// Simulated seconds per CPU second of a 30 s run: drive, crash, flight, rest, payout.
void BM_LevelZeroRun(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = openLevel();
        state.ResumeTiming();
        for (int f = 0; f < 30 * 60; ++f) {
            bench::crashFrame(*e, f);
        }
        simulated += 30.0;
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelZeroRun)->Unit(benchmark::kMillisecond);

// Mid-flight (8 s in: pieces everywhere, the stickman tumbling), one simulated second through
// the engine against the same world stepped by Box2D alone.
void BM_LevelZeroEngineOverBox2d(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    auto eng = openLevel();
    auto raw = openLevel();
    for (int f = 0; f < 8 * 60; ++f) {
        bench::crashFrame(*eng, f);
        bench::crashFrame(*raw, f);
    }
    b2World& world = raw->physics().box2d();
    double engineNs = 0.0, rawNs = 0.0;
    int frame = 8 * 60;
    for (auto _ : state) {
        auto t0 = clock::now();
        for (int i = 0; i < 60; ++i) {
            bench::crashFrame(*eng, frame++);
        }
        auto t1 = clock::now();
        for (int i = 0; i < 50; ++i) {
            world.Step(0.02f, 8, 3);
        }
        auto t2 = clock::now();
        engineNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        rawNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    state.counters["engine_over_box2d"] = rawNs > 0.0 ? engineNs / rawNs : 0.0;
    state.counters["bodies"] = eng->physics().bodyCount();
}
BENCHMARK(BM_LevelZeroEngineOverBox2d)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
