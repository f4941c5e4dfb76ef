/*
 * Answers outfit questions for an object anywhere inside a stickman by climbing to its topmost
 * transform and reading the skin controller there, and tells by scene name whether the menu is up.
 */
#include "game/ragdoll/stickman_skin_link.hpp"

#include "engine/engine.hpp"
#include "game/ragdoll/stickman_player_skins_controller.hpp"

namespace game::stickman_skin {

namespace {

constexpr const char* kMenuScene = "MainGamePlay";

}  // namespace

std::shared_ptr<const PlayerSkinsObjectsAble> wornSkin(const engine::GameObject& part) {
    const engine::Transform* root = &part.transform();
    while (root->parent()) {
        root = root->parent();
    }
    const auto* controller = root->gameObject().getComponent<StickmanPlayerSkinsController>();
    return controller ? controller->getSkin() : nullptr;
}

bool inMenu(engine::Engine& engine) {
    return engine.scenes().activeSceneName() == kMenuScene;
}

bool showcaseMayDress(const engine::GameObject& part) {
    const std::shared_ptr<const PlayerSkinsObjectsAble> worn = wornSkin(part);
    // No outfit counts as permission, so the null test has to come before the two flags are read.
    return !worn || worn->isFree || worn->isTempPlate;
}

}  // namespace game::stickman_skin
