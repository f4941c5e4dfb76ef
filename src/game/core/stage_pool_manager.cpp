/*
 * Forwards to a pool that exists only after awake; until then Push refuses, Pop gives null and
 * Clear does nothing.
 */
#include "game/core/stage_pool_manager.hpp"

#include "engine/base/log.hpp"

namespace game {

void StagePoolManager::reflect(engine::TypeBuilder& b) {
    b.field("maxInstanceCount", &StagePoolManager::maxInstanceCount);
}

void StagePoolManager::awake() {
    SinglentonComponent::awake();
    // The limit is copied here, so changing maxInstanceCount later does not affect this pool.
    poolManager = std::make_unique<PoolManager<std::string, StagePoolObject>>(maxInstanceCount);
}

bool StagePoolManager::Push(const std::string& group, StagePoolObject& object) {
    if (!poolManager) {
        // The object is told of the refusal just as when the pool is full.
        object.FailedPush();
        return false;
    }
    return poolManager->Push(group, object);
}

StagePoolObject* StagePoolManager::Pop(const std::string& group) {
    return poolManager ? poolManager->Pop(group) : nullptr;
}

void StagePoolManager::reportBadTemplate(const engine::DataError& e) {
    engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
}

void StagePoolManager::Clear() {
    if (poolManager) {
        poolManager->Clear();
    }
}

}  // namespace game
