// Software rendering of LV0 at 1280x720 with drawing on, with and without its layered
// backdrop (sky, clouds, two ranges of hills), so the backdrop's share of a frame shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// Arg 0: the whole frame; 1: the same frame without the backdrop.
void BM_LevelZeroBackdropFrame(benchmark::State& state) {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    engine::Engine e(c);
    app::setUpEngine(e);
    app::attachData(e);
    auto owned = engine::Renderer::createHeadless(e);
    owned->addScreenLayer(&engine::UiSystem::of(e));
    e.addModule(std::move(owned));
    game::startCore(e);
    e.prefs().setInt("CameraCenimatic_3", 1);
    e.scenes().switchNow("LV0");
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
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); });

}  // namespace
