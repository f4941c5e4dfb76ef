// The engine's frame against raw Box2D on the same world, and a headless Sandbox run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace {

std::unique_ptr<engine::Engine> loadSandbox() {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    auto e = std::make_unique<engine::Engine>(c);
    e->resources().attach();
    e->scenes().switchNow("Sandbox");
    // Let the drop settle into its steady, contact-rich state.
    for (int i = 0; i < 120; ++i) {
        e->frame();
    }
    return e;
}

// One simulated second through the engine: 60 frames holding 50 physics steps with fixed
// updates, contact and trigger dispatch, routines and transform sync.
void BM_EngineSecond(benchmark::State& state) {
    auto e = loadSandbox();
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            e->frame();
        }
    }
    state.SetLabel("per simulated second");
}
BENCHMARK(BM_EngineSecond)->Unit(benchmark::kMicrosecond);

// The same world stepped by Box2D alone: 50 steps of 0.02 s, 8 velocity and 3 position
// iterations, nothing else.
void BM_RawBox2dSecond(benchmark::State& state) {
    auto e = loadSandbox();
    b2World& world = e->physics().box2d();
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            world.Step(0.02f, 8, 3);
        }
    }
    state.SetLabel("per simulated second");
}
BENCHMARK(BM_RawBox2dSecond)->Unit(benchmark::kMicrosecond);

// The ratio in one figure: engine time over raw Box2D time for the same simulated second.
void BM_EngineOverBox2dRatio(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    auto eng = loadSandbox();
    auto raw = loadSandbox();
    b2World& world = raw->physics().box2d();
    double engineNs = 0.0, rawNs = 0.0;
    for (auto _ : state) {
        auto t0 = clock::now();
        for (int i = 0; i < 60; ++i) {
            eng->frame();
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
}
BENCHMARK(BM_EngineOverBox2dRatio)->Unit(benchmark::kMicrosecond);

// Simulated seconds per CPU second of a whole headless Sandbox run.
void BM_HeadlessSandboxRun(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        auto e = loadSandbox();
        for (int i = 0; i < 600; ++i) {
            e->frame();
        }
        simulated += 12.0;  // 120 settling frames + 600
    }
    state.counters["sim_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessSandboxRun)->Unit(benchmark::kMillisecond);

}  // namespace
