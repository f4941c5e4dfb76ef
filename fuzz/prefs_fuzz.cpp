// Preference values as --pref gives them and as the store holds them: seeded, read back as
// every type the game reads, and written into a run report (which must never throw).
#include <cstdio>

#include "app/pref_seed.hpp"
#include "app/run_report.hpp"
#include "engine/storage/pref_store.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::gameEngine();
    engine::PrefStore& store = e.prefs();
    store.deleteAll();
    std::string_view in = fuzz::text(data, size);
    // Several assignments, one a line, so that keys meet each other's types.
    size_t start = 0;
    while (start <= in.size()) {
        size_t end = std::min(in.find('\n', start), in.size());
        (void)app::applyPrefSeed(store, in.substr(start, end - start));
        start = end + 1;
    }
    for (auto& [key, value] : store.all()) {
        (void)store.getInt(key, 1);
        (void)store.getFloat(key, 1.0f);
        (void)store.getString(key, "x");
    }
    store.setString(std::string(in.substr(0, 16)), in);
    app::RunOutcome outcome;
    outcome.error = std::string(in.substr(0, 64));
    (void)app::writeRunReport("/dev/null", &e, outcome, std::string(in.substr(0, 8)));
    return 0;
}
