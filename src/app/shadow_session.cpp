/*
 * Replays one recorded run in a private engine. The constructor brings the engine to the state the
 * run began in and switches to its scene; the caller then calls advance() once per frame until it
 * returns false. Setup problems are thrown, while a failure during the run ends it through
 * advance().
 */
#include "app/shadow_session.hpp"

#include <memory>
#include <stdexcept>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_start_scene.hpp"

namespace app {

namespace {

engine::EngineConfig shadowConfig(const std::filesystem::path& assetRoot) {
    engine::EngineConfig cfg;
    cfg.headless = true;  // no window, no sound device
    cfg.assetRoot = assetRoot;
    return cfg;
}

}  // namespace

ShadowSession::ShadowSession(const std::filesystem::path& assetRoot,
                             const game::replay::RunRecording& run)
    : engine_(shadowConfig(assetRoot)),
      script_(InputScript::parse(run.input.dump(), "the recorded run of " + run.scene)) {
    engine::Engine& e = engine_;
    setUpEngine(e);
    // Done before attachData and startCore, so that both work on the run's store.
    run.restorePrefs(e.prefs());
    if (std::string err = attachData(e); !err.empty()) {
        throw std::runtime_error(err);
    }
    if (!e.scenes().exists(run.scene)) {
        throw std::runtime_error("unknown scene '" + run.scene + "'");
    }
    // The interface lays out and takes the recorded pointer as the game's does; nothing is drawn.
    auto owned = engine::Renderer::createHeadless(e);
    owned->setDrawing(false);
    // Taken before ownership moves to the engine. The renderer itself stays at the same address,
    // so the measuring lambda can keep this reference.
    engine::Renderer& renderer = *owned;
    e.addModule(std::move(owned));
    auto& ui = engine::UiSystem::of(e);
    renderer.addScreenLayer(&ui);
    ui.setTextMeasure([&renderer](std::string_view t, const engine::TextStyle& st) {
        return renderer.painter().measureText(t, st);
    });
    game::startCore(e);
    game::applySoundFlag(e, game::StorageLocal::instance(e)->_sound());
    // Clock and random state are restored last before the scene switch, so whatever setup did to
    // them does not carry over into the run.
    e.time().restore(run.clock);
    if (!e.random().restore(run.random)) {
        throw std::runtime_error("the recorded random state is unreadable");
    }
    e.scenes().switchNow(run.scene);
}

bool ShadowSession::advance() {
    // Stops at the end of the recorded frames or once the engine has failed. This also guarantees
    // that frameTime below has a value to dereference.
    if (frame_ >= script_.frameCount() || !engine_.failure().empty()) {
        return false;
    }
    // Input goes in before the frame runs, matched by recorded frame number where a step has one.
    script_.play(engine_.time().unscaledTimeExact(), frame_, true, engine_);
    engine_.frameOf(*script_.frameTime(frame_));
    ++frame_;
    return engine_.failure().empty();
}

game::replay::ShadowFactory ShadowSession::factory(std::filesystem::path assetRoot) {
    // The lambda owns its copy of the path, so the factory can be called repeatedly after this
    // function returns.
    return [root = std::move(assetRoot)](
               const game::replay::RunRecording& run) -> std::unique_ptr<game::replay::ShadowRun> {
        return std::make_unique<ShadowSession>(root, run);
    };
}

}  // namespace app
