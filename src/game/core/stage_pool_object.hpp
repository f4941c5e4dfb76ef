#pragma once

#include <string>

#include "engine/engine.hpp"
#include "game/core/ipool_object.hpp"

namespace game {

// Base of pooled effects and sound players. Its object outlives the scene that made it; its
// group is its object's name, so copies of one template share a group.
class StagePoolObject : public engine::Component, public IPoolObject<std::string> {
    RAGDRIVE_TYPE(StagePoolObject, engine::Component)

public:
    std::string Group() const override { return gameObject().name(); }
    void awake() override;
    virtual void SetTransform(engine::Vec3 position, engine::Quat rotation);
    // Out of the pool: active again.
    void Create() override;
    // Into the pool: inactive.
    void OnPush() override;
    // Returns itself to the stage pool.
    virtual void Push();
    // The pool was full: the object goes.
    void FailedPush() override;

    engine::Ref<engine::Transform> myTransform;
};

}  // namespace game
