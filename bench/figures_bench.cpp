// The performance figures in one run (README, "Performance figures"): a whole LV0 crash run
// against the Box2D steps inside it, the engine frame against a raw Box2D world, software
// frame times over consecutive frames of one engine, cold scene loads and memory over reloads.
//
//     build/release/bench/ragdrive_bench --benchmark_filter=Figure
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_scene.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"
#include "game/ragdoll/stickman_run_access.hpp"
#include "game/run/game_manager.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double seconds(clock_type::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Resident memory of this process, in MiB.
double residentMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

using bench::crashFrame;
using bench::openScene;
using bench::percentile;

// The whole LV0 crash run (45 s: drive, crash, flight, rest, finish screen and payout),
// drawing off: simulated seconds per CPU second, and its CPU over the Box2D steps it holds;
// the same up to the payout (the finish screen), and the simulated second it came at.
void BM_FigureLevelZeroRun(benchmark::State& state) {
    double simulated = 0.0, cpu = 0.0, box2d = 0.0;
    double toPayout = 0.0, cpuToPayout = 0.0, payoutAt = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = openScene("LV0", false);
        e->physics().setTimingBox2d(true);
        state.ResumeTiming();
        double t0 = threadCpuSeconds();
        bool paid = false;
        for (int f = 0; f < 45 * 60; ++f) {
            crashFrame(*e, f);
            const game::GameManager* gm = game::stickman_run::manager(*e);
            if (!paid && gm && gm->gameState() == game::GameState::after_gameplay) {
                paid = true;
                payoutAt = (f + 1) / 60.0;
                toPayout += payoutAt;
                cpuToPayout += threadCpuSeconds() - t0;
            }
        }
        cpu += threadCpuSeconds() - t0;
        box2d += e->physics().box2dSeconds();
        simulated += 45.0;
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_cpu_s"] = cpu > 0.0 ? simulated / cpu : 0.0;
    state.counters["cpu_over_box2d"] = box2d > 0.0 ? cpu / box2d : 0.0;
    state.counters["to_payout_sim_s_per_cpu_s"] = cpuToPayout > 0.0 ? toPayout / cpuToPayout : 0.0;
    state.counters["payout_at_s"] = payoutAt;
}
BENCHMARK(BM_FigureLevelZeroRun)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same collision decisions as the engine's layer filter, from a table made once: what a
// bare Box2D program would do.
class RawLayerFilter final : public b2ContactFilter {
public:
    explicit RawLayerFilter(b2World& world, const engine::LayerMatrix& layers) {
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                engine::Collider2D* c = engine::colliderOf(f);
                int layer = c ? c->gameObject().layer() : 0;
                b2Filter data = f->GetFilterData();
                data.groupIndex = static_cast<int16>(layer);
                f->SetFilterData(data);
            }
        }
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) {
                collides_[a][b] = layers.collides(a, b);
            }
        }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return collides_[a->GetFilterData().groupIndex][b->GetFilterData().groupIndex];
    }

private:
    bool collides_[32][32] = {};
};

// Engine frames against a bare Box2D world in the same state, over `kPairSeconds` simulated
// seconds. The two run one after the other (the game's singletons belong to one engine at a
// time): the second engine reaches the same state, then its world is cut loose from the engine
// (no contact listener, a table filter) and stepped alone over the same simulated time.
constexpr int kPairSeconds = 10;

double engineOverBox2dOnce(const std::string& scene, int warmFrames, bool script, int& bodies) {
    auto advance = [&](engine::Engine& e, int from, int count) {
        for (int f = from; f < from + count; ++f) {
            script ? crashFrame(e, f) : e.frame();
        }
    };
    double engineS = 0.0;
    {
        auto eng = openScene(scene, false);
        advance(*eng, 0, warmFrames);
        auto t0 = clock_type::now();
        advance(*eng, warmFrames, 60 * kPairSeconds);
        engineS = seconds(clock_type::now() - t0);
        bodies = eng->physics().bodyCount();
    }
    auto raw = openScene(scene, false);
    advance(*raw, 0, warmFrames);
    b2World& world = raw->physics().box2d();
    world.SetContactListener(nullptr);
    RawLayerFilter filter(world, raw->physics().layers());
    world.SetContactFilter(&filter);
    auto t0 = clock_type::now();
    for (int i = 0; i < 50 * kPairSeconds; ++i) {
        world.Step(0.02f, engine::PhysicsWorld::kVelocityIterations,
                   engine::PhysicsWorld::kPositionIterations);
    }
    double rawS = seconds(clock_type::now() - t0);
    world.SetContactFilter(nullptr);
    return rawS > 0.0 ? engineS / rawS : 0.0;
}

// One fresh pair per iteration, measured back to back: the machine's speed drifts less within
// a pair than across a long run, and the median of the pairs ignores a pair a drift split.
void engineOverBox2d(benchmark::State& state, const std::string& scene, int warmFrames,
                     bool script) {
    std::vector<double> ratios;
    int bodies = 0;
    for (auto _ : state) {
        ratios.push_back(engineOverBox2dOnce(scene, warmFrames, script, bodies));
    }
    state.counters["engine_over_box2d"] = percentile(ratios, 0.5);
    state.counters["lowest"] = percentile(ratios, 0.0);
    state.counters["bodies"] = bodies;
}

// Mid-flight, 8 s into the crash run: the stickman tumbling, pieces everywhere.
void BM_FigureEngineOverBox2dLevelZero(benchmark::State& state) {
    engineOverBox2d(state, "LV0", 8 * 60, true);
}
BENCHMARK(BM_FigureEngineOverBox2dLevelZero)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_FigureEngineOverBox2dSandbox(benchmark::State& state) {
    engineOverBox2d(state, "Sandbox", 120, false);
}
BENCHMARK(BM_FigureEngineOverBox2dSandbox)->Unit(benchmark::kMillisecond)->Iterations(7);

// Software frames at 1280x720 over consecutive frames of one engine.
void frameTimes(benchmark::State& state, const std::string& scene, int warmFrames, bool script) {
    auto e = openScene(scene, true);
    for (int f = 0; f < warmFrames; ++f) {
        script ? crashFrame(*e, f) : e->frame();
    }
    std::vector<double> ms;
    int frame = warmFrames;
    for (auto _ : state) {
        auto t0 = clock_type::now();
        script ? crashFrame(*e, frame++) : e->frame();
        ms.push_back(seconds(clock_type::now() - t0) * 1000.0);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
}

void BM_FigureFrameGallery(benchmark::State& state) {
    frameTimes(state, "Gallery", 60, false);
}
BENCHMARK(BM_FigureFrameGallery)->Unit(benchmark::kMillisecond)->Iterations(300);

// From 4 s (in the air after the crash) on.
void BM_FigureFrameLevelZeroFlight(benchmark::State& state) {
    frameTimes(state, "LV0", 4 * 60, true);
}
BENCHMARK(BM_FigureFrameLevelZeroFlight)->Unit(benchmark::kMillisecond)->Iterations(180);

// Every scene's first load in a fresh engine (game data attached, nothing loaded yet).
void BM_FigureColdLoads(benchmark::State& state) {
    const char* scenes[] = {"MainGamePlay", "Loading", "SelectMap", "LV0", "Sandbox", "Gallery"};
    std::vector<double> worst(std::size(scenes), 0.0);
    for (auto _ : state) {
        for (size_t i = 0; i < std::size(scenes); ++i) {
            state.PauseTiming();
            engine::EngineConfig c;
            c.assetRoot = RAGDRIVE_ASSET_DIR;
            auto e = std::make_unique<engine::Engine>(c);
            app::setUpEngine(*e);
            app::attachData(*e);
            game::startCore(*e);
            state.ResumeTiming();
            auto t0 = clock_type::now();
            e->scenes().switchNow(scenes[i]);
            worst[i] = std::max(worst[i], seconds(clock_type::now() - t0) * 1000.0);
            state.PauseTiming();
            e.reset();
            state.ResumeTiming();
        }
    }
    for (size_t i = 0; i < std::size(scenes); ++i) {
        state.counters[std::string("ms_") + scenes[i]] = worst[i];
    }
}
BENCHMARK(BM_FigureColdLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

// LV0 loaded 500 times in one engine: resident memory after 50 and after 500 loads.
void BM_FigureReloadMemory(benchmark::State& state) {
    auto e = openScene("LV0", false);
    double after50 = 0.0, after500 = 0.0;
    for (auto _ : state) {
        for (int i = 1; i <= 500; ++i) {
            e->scenes().switchNow("LV0");
            e->frame();
            if (i == 50) {
                after50 = residentMiB();
            }
        }
        after500 = residentMiB();
    }
    state.counters["rss_mib_50"] = after50;
    state.counters["rss_mib_500"] = after500;
}
BENCHMARK(BM_FigureReloadMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
