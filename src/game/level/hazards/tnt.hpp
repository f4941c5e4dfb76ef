#pragma once

#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/point_effector2d.hpp"
#include "engine/scene/component.hpp"

namespace game {

// An explosive block: a hard enough hit, or any touch from ColLayerMask, sets it off. The blast
// is its circle and point effector, switched on for maxExplo seconds; then the block goes.
class TNTScipts : public engine::Component {
    RAGDRIVE_TYPE(TNTScipts, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

    // Whether a contact of `damage` (5 x relative speed) from `layer` sets it off.
    bool triggers(float damage, int layer) const;
    bool exploded() const { return isIntantEx; }

    float Force = 150.0f;
    float Radius = 4.0f;
    engine::Ref<engine::CircleCollider2D> _Cir;
    engine::Ref<engine::PointEffector2D> _Point;
    float maxExplo = 0.5f;
    float counttime = 0.0f;
    bool isActive = false;
    bool isIntantEx = false;
    int ColLayerMask = 0;
    float MaxCol = 200.0f;

protected:
    // Runs the blast once set off; returns false once the block is gone.
    void runBlast();
    void blast();
};

// The fuse block: a qualifying contact lights a fuse of TimePower seconds, then it blasts.
class TNTTimeScript final : public TNTScipts {
    RAGDRIVE_TYPE(TNTTimeScript, TNTScipts)

public:
    static void reflect(engine::TypeBuilder& b);

    TNTTimeScript() { MaxCol = 500.0f; }
    void update() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

    float TimePower = 3.0f;
    float CountimePower = 0.0f;
    bool isTime = false;
};

}  // namespace game
