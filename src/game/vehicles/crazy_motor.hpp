#pragma once

#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class SimpleCarController;

// Keeps a motorbike from flipping over backwards: the longer and steeper the wheelie, the
// heavier its front wheel grows, until the nose comes back down.
class CrazyMotor final : public engine::Component {
    RAGDRIVE_TYPE(CrazyMotor, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr float kLevelZ = 0.1f;
    static constexpr float kFlipZ = 0.65f;
    static constexpr float kFlipGravity = 100.0f;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // One frame of the anti-flip with the nose-up quaternion z `z` and frame time `dt`.
    void step(float z, float dt);

    engine::Ref<engine::Rigidbody2D> FronWheel;
    engine::Ref<engine::Transform> MyTrans;
    engine::Ref<SimpleCarController> Simple;
    float MaxAngle = 0.2f;
    bool isChanged = false;
    float GravityChange = 0.0f;
    float Gravity = 1.0f;
    float speed = 50.0f;
};

}  // namespace game
