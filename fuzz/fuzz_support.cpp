#include "fuzz_support.hpp"

#include "app/engine_setup.hpp"
#include "engine/base/log.hpp"

namespace fuzz {

std::filesystem::path assetRoot() {
    return RAGDRIVE_ASSET_DIR;
}

engine::Engine& gameEngine() {
    static engine::Engine* e = [] {
        engine::log::setLevel(engine::log::Level::off);
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.assetRoot = RAGDRIVE_ASSET_DIR;
        // Kept for the life of the process: the fuzzer exits without unwinding.
        auto* made = new engine::Engine(cfg);
        app::setUpEngine(*made);
        return made;
    }();
    return *e;
}

}  // namespace fuzz
