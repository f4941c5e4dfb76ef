#include "game/ragdoll/stickman_skin_link.hpp"

namespace game::stickman_skin {

std::shared_ptr<const PlayerSkinsObjectsAble> wornSkin(const engine::GameObject& /*part*/) {
    return nullptr;
}

}  // namespace game::stickman_skin
