// Software rendering of the Gallery frame at 1280x720: the whole frame with drawing on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_GalleryFrame(benchmark::State& state) {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    engine::Engine e(c);
    app::setUpEngine(e);
    app::attachData(e);
    auto owned = engine::Renderer::createHeadless(e);
    engine::Renderer& renderer = *owned;
    renderer.addScreenLayer(&engine::UiSystem::of(e));
    e.addModule(std::move(owned));
    game::startCore(e);
    e.scenes().switchNow("Gallery");
    for (int i = 0; i < 60; ++i) {
        e.frame();  // warm the sprite cache and let the scene get going
    }
    for (auto _ : state) {
        e.frame();
    }
    (void)renderer;
}
// Each repetition is one frame, so the statistics are per-frame figures.
BENCHMARK(BM_GalleryFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); });

}  // namespace
