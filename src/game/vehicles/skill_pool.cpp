#include "game/vehicles/skill_pool.hpp"

#include "engine/engine.hpp"
#include "game/core/simple_pool.hpp"

namespace game::skill_pool {

bool knows(const SimplePool& pool, const std::string& name) {
    for (const auto& prefab : pool.objectPrefabs) {
        if (prefab && prefab->name() == name) {
            return true;
        }
    }
    return false;
}

void ensureTemplate(SimplePool& pool, const engine::AssetRef<engine::Prefab>& prefab) {
    if (!prefab || knows(pool, prefab->name())) {
        return;
    }
    pool.objectPrefabs.push_back(prefab);
    // An empty buffer: copies are made on demand, and the pool's own start (if still to come)
    // fills every buffer anyway.
    pool.pooledObjects.resize(pool.objectPrefabs.size());
    if (pool.amountToBuffer.size() + 1 == pool.objectPrefabs.size()) {
        pool.amountToBuffer.push_back(1);
    }
}

void giveBack(engine::GameObject& object) {
    if (SimplePool* pool = SimplePool::Instance(object.engine())) {
        if (knows(*pool, object.name())) {
            pool->PoolObject(object);
            return;
        }
    }
    object.setActive(false);
}

}  // namespace game::skill_pool
