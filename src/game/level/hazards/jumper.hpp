#pragma once

#include <cstdint>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"

namespace game {

// A jump pad: every contact step throws what touches it towards its Target.
class Jumper final : public engine::Component {
    RAGDRIVE_TYPE(Jumper, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    // Entry as well as stay, so a limb that touches for a single step is thrown too.
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionStay(const engine::Collision2D& collision) override;

    engine::Ref<engine::Transform> Target;
    float JumpPlatformBoots = 156250.0f;
    engine::Vec3 Direc{0.0f, 1.0f, 0.0f};
    int LayerCollison = 0;
    int throws = 0;  // contact steps that threw something, for the level report

private:
    void push(const engine::Collision2D& collision);
    // The stickman is thrown once per physics step, however many of his limbs touch in it: the
    // throw sets every limb's velocity, and a second one in the same step would add its force
    // on top (several limbs landing together threw him hundreds of metres up, out of the level).
    int64_t lastPlayerFrame_ = -1;
    float lastPlayerTime_ = -1.0f;
};

// A body kicked every timeAddForce seconds at positionForce.
class AddForceWithDirec final : public engine::Component {
    RAGDRIVE_TYPE(AddForceWithDirec, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;

    engine::Vec2 Direc{0.0f, 1.0f};
    float Force = 400.0f;
    engine::Ref<engine::Transform> positionForce;
    engine::Ref<engine::Rigidbody2D> rigi;
    float timeAddForce = 5.0f;
    float countime = 0.0f;
    int kicks = 0;
};

}  // namespace game
