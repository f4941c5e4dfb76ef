#pragma once

#include <memory>

#include "game/core/player_skins_objects_able.hpp"

namespace engine {
class GameObject;
}

namespace game::stickman_skin {

// The outfit worn by the stickman `part` belongs to. Outfits on the body are not wired yet,
// so this reads as no outfit and the limbs keep their free-skin feedback.
std::shared_ptr<const PlayerSkinsObjectsAble> wornSkin(const engine::GameObject& part);

}  // namespace game::stickman_skin
