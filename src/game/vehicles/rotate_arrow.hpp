#pragma once

#include "engine/assets/prefab.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/ref.hpp"

namespace game {

// One trap arrow: flies along its velocity, sticks into what it hits (walls freeze it, objects
// carry it, people bleed and are pushed) and fades out later.
class rotateArrow final : public engine::Component {
    RAGDRIVE_TYPE(rotateArrow, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr float kStuckInWallDelay = 5.5f;
    static constexpr float kPeoplePush = 300.0f;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

    void setonStart();
    void setRigibody(float gravity);
    void AddforceArrow(engine::Vec2 force);
    void setArrow(const engine::Collision2D& collision);

    bool CollisionOccurred = false;
    engine::AssetRef<engine::Prefab> BloodPref;
    int _LayerColl = 0;
    int _LayerObject = 0;
    int _layerpeople = 0;
    float alpha = 1.0f;
    float life_loss = 0.5f;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Rigidbody2D> rigi;
    bool canHideArrow = true;
    bool isvao = false;

private:
    engine::Routine allowHideLater();
};

}  // namespace game
