#pragma once

#include <memory>

#include "game/core/player_skins_objects_able.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::stickman_skin {

// The outfit worn by the stickman `part` belongs to (its root's skin controller), else null.
std::shared_ptr<const PlayerSkinsObjectsAble> wornSkin(const engine::GameObject& part);
// The start screen is shown (its demo stickman wears the showcase outfit).
bool inMenu(engine::Engine& engine);
// Whether the showcase outfit may dress the stickman of `part`: yes unless it wears a bought
// outfit of its own.
bool showcaseMayDress(const engine::GameObject& part);

}  // namespace game::stickman_skin
