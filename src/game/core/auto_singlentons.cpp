/*
 * Finds or makes the one kept root object and, through the component attached on creation, turns
 * its end into the core's closing state.
 */
#include "game/core/auto_singlentons.hpp"

#include "game/core/core_state.hpp"

namespace game {

engine::Transform& autocreateRoot(engine::Engine& engine) {
    engine::Ref<engine::GameObject>& cached = CoreState::of(engine).autoCreateRoot();
    if (!cached) {
        engine::GameObject* root = engine.find(kAutoSinglentonsName);
        if (!root) {
            root = &engine.createObject(kAutoSinglentonsName);
            engine.dontDestroyOnLoad(*root);
            root->addComponent<CoreLifetime>();
        }
        // Cached for the next call; the name search runs again only when this reference has become
        // empty.
        cached = root;
    }
    return cached->transform();
}

void CoreLifetime::onApplicationQuit() {
    CoreState::of(engine()).setClosing();
}

void CoreLifetime::onDestroy() {
    CoreState::of(engine()).setClosing();
}

}  // namespace game
