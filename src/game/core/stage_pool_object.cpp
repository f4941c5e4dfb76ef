/*
 * Switches a pooled object between use and storage by its active flag, and routes its return
 * through the pool manager or, without one, through destruction.
 */
#include "game/core/stage_pool_object.hpp"

#include "engine/base/log.hpp"
#include "game/core/stage_pool_manager.hpp"

namespace game {

void StagePoolObject::awake() {
    myTransform = &transform();
    engine().dontDestroyOnLoad(gameObject());
}

void StagePoolObject::SetTransform(engine::Vec3 position, engine::Quat rotation) {
    transform().setPositionAndRotation(position, rotation);
}

void StagePoolObject::Create() {
    gameObject().setActive(true);
}

void StagePoolObject::OnPush() {
    gameObject().setActive(false);
}

void StagePoolObject::Push() {
    if (StagePoolManager* pool = StagePoolManager::instance(engine())) {
        // Group() reads the object's name at this moment, so renaming the object while it is in
        // use changes the group it returns to.
        pool->Push(Group(), *this);
    } else {
        FailedPush();
    }
}

void StagePoolObject::FailedPush() {
    engine::log::warn("stage pool full: destroying " + gameObject().name());
    engine().destroy(gameObject());
}

}  // namespace game
