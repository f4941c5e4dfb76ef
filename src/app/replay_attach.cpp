/*
 * Wires a replay hub into the engine, giving it a factory for hidden runs, access to recorded
 * input and notice of each level load.
 */
#include "app/replay_attach.hpp"

#include <memory>

#include "app/input_script.hpp"
#include "app/shadow_session.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "game/replay/replay_hub.hpp"

namespace app {

void attachReplay(engine::Engine& e, const std::filesystem::path& assetRoot,
                  InputRecorder& recorder) {
    auto hub = std::make_unique<game::replay::ReplayHub>(
        e, ShadowSession::factory(assetRoot),
        [&recorder](long first) { return recorder.since(first); });
    // Taken before the move, which gives up `hub`; the loader below still needs the pointer.
    game::replay::ReplayHub* h = hub.get();
    e.addModule(std::move(hub));
    e.scenes().setLoader([h, &recorder](engine::Engine& en, const std::string& name) {
        h->levelLoading(name, recorder.frameCount());
        en.resources().buildScene(name);
    });
}

}  // namespace app
