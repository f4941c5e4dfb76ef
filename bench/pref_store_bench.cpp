#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/pref_store.hpp"

namespace {

// A file store in its own temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ragdrive-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            dir_ = pattern;
        }
        store_ = engine::PrefStore::open(dir_ / "prefs.db");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    engine::PrefStore& operator*() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::PrefStore> store_;
};

// What play-time counting does each frame: two float counters, each written at once.
void BM_SetTwoFloatsPerFrame(benchmark::State& state) {
    BenchStore store;
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        (*store).setFloat("TimePlayTotal", t);
        (*store).setFloat("TimePlayToday", t);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = frames");
}
BENCHMARK(BM_SetTwoFloatsPerFrame);

// Settings and flags read by game code, many times per frame.
void BM_GetInt(benchmark::State& state) {
    BenchStore store;
    const int keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) {
        (*store).setInt("Maps_Level" + std::to_string(i) + "_IsBuyed", i % 2);
    }
    const std::string key = "Maps_Level" + std::to_string(keys / 2) + "_IsBuyed";
    for (auto _ : state) {
        benchmark::DoNotOptimize((*store).getInt(key));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt)->Arg(16)->Arg(512);

// Writing a value equal to the stored one (flags set again every frame).
void BM_SetUnchangedInt(benchmark::State& state) {
    BenchStore store;
    (*store).setInt("isInMenu", 1);
    for (auto _ : state) {
        (*store).setInt("isInMenu", 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetUnchangedInt);

}  // namespace
