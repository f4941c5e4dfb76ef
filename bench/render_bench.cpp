// Software rendering of a busy 1280x720 frame, and SVG rasterisation with and without the
// per-size raster cache.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// Times two things: whole engine frames that draw 100 sprites, and turning one SVG sprite into
// pixels, either directly or through the renderer's sprite cache. All sprites come from one
// helper, which falls back to the square below when none load. Engine set-up and sprite loading
// stay outside the timed loops, and the frame benchmark keeps its own samples to report
// percentiles.
const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="4" y="4" width="92" height="92" rx="12" fill="#e0b040" stroke="#232733" stroke-width="8"/></svg>)";

// The shipped sprites (those whose name starts with `prefix`), or a drawn square when there
// are none yet.
std::vector<std::shared_ptr<const engine::Sprite>> benchSprites(engine::Renderer& r,
                                                                const std::string& prefix = "") {
    std::vector<std::shared_ptr<const engine::Sprite>> out;
    std::filesystem::path dir = std::filesystem::path(RAGDRIVE_ASSET_DIR) / "Sprites";
    // With an error code, a missing folder gives no entries instead of throwing, which leads to
    // the fallback square.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".json" && e.path().stem().string().starts_with(prefix)) {
            names.push_back(e.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting gives sprite i the same picture on each run over the
    // same files.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        try {
            out.push_back(r.sprites().get(n));
        } catch (const std::exception&) {
        }
    }
    // Callers use `front()` and `% sprites.size()`, so the result must not be empty.
    if (out.empty()) {
        out.push_back(engine::Sprite::fromSvg("bench_square", kSquare));
    }
    return out;
}

std::shared_ptr<const engine::Sprite> oneSprite(engine::Renderer& r) {
    return benchSprites(r).front();
}

// Sorts the caller's samples in place and picks by index: 200 samples give index 100 for the
// median and 198 for p99. With none, no counter is set.
void setPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_SoftwareFrame100Sprites(benchmark::State& state) {
    engine::EngineConfig cfg;
    cfg.assetRoot = RAGDRIVE_ASSET_DIR;
    engine::Engine e(cfg);
    auto owned = engine::Renderer::createHeadless(e);
    engine::Renderer& r = *owned;
    e.addModule(std::move(owned));
    engine::GameObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>().setOrthographicSize(8.0f);
    // 0: every shipped sprite in turn (sky and ramps included); 1: the stickman's parts.
    auto sprites = benchSprites(r, state.range(0) == 0 ? "" : "stickman_");
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = e.createObject("Sprite");
        // The remainders scatter the sprites repeatably over x -13..13 and y -7..7: i = 1 gives
        // (-3, -5). The pattern repeats only after 135 steps, so all 100 positions differ.
        float x = static_cast<float>((i * 37) % 27) - 13.0f;
        float y = static_cast<float>((i * 17) % 15) - 7.0f;
        o.transform().setPosition({x, y, 0});
        o.transform().setLocalEulerAngles({0, 0, static_cast<float>(i * 23 % 360)});
        auto& sr = o.addComponent<engine::SpriteRenderer>();
        sr.setSprite(sprites[i % sprites.size()]);
        sr.setColor({1.0f, 0.6f + 0.004f * i, 1.0f, i % 3 == 0 ? 0.7f : 1.0f});
        sr.setSortingOrder(i % 5);
    }
    e.frame();  // rasters made once, outside the timing
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        e.frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    setPercentiles(state, ms);
}
BENCHMARK(BM_SoftwareFrame100Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Calls `rasterise` on the sprite itself, so the cache is bypassed in each iteration; the small
// renderer serves only to load the sprite.
void BM_SvgRasteriseUncached(benchmark::State& state) {
    engine::Engine e;
    auto r = engine::Renderer::createHeadless(e, 64, 36);
    auto sprite = oneSprite(*r);
    int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::SurfacePtr s = sprite->rasterise(size, size);
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_SvgRasteriseUncached)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_SvgRasteriseCached(benchmark::State& state) {
    engine::Engine e;
    auto r = engine::Renderer::createHeadless(e, 64, 36);
    auto sprite = oneSprite(*r);
    int size = static_cast<int>(state.range(0));
    // Makes the width cycle through eight values at a fixed height: for size 64, from 64 down to
    // 57 and back.
    int wobble = 0;
    for (auto _ : state) {
        // A zooming camera asks for slightly different sizes every frame.
        SDL_Texture* t = r->spriteCache().texture(*sprite, size - (wobble++ % 8), size);
        benchmark::DoNotOptimize(t);
    }
    // A total for the whole loop, not per iteration: a figure close to the iteration count would
    // mean the cache hardly helped.
    state.counters["rasterisations"] = static_cast<double>(r->spriteCache().rasterisations());
}
BENCHMARK(BM_SvgRasteriseCached)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
