#pragma once

#include <string>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"

namespace engine {
class GameObject;
}

namespace game {
class SimplePool;
}

// The skills' use of the game's one effect pool: their templates join whatever pool exists,
// and what they take goes back after use.
namespace game::skill_pool {

// Whether the pool has a template named `name`.
bool knows(const SimplePool& pool, const std::string& name);
// Adds `prefab` to the pool's templates unless one of that name is already there.
void ensureTemplate(SimplePool& pool, const engine::AssetRef<engine::Prefab>& prefab);
// Hands `object` back to the game's pool (deactivated); with no pool it is only deactivated.
void giveBack(engine::GameObject& object);

}  // namespace game::skill_pool
