#pragma once

#include <cstdint>

#include "engine/base/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/coroutine.hpp"
#include "game/ragdoll/stickman_skeleton_limb.hpp"

namespace game {

class PlayerController;
class StickmanPhysicsController;
class StickmanPlayer;

// One physical body part of the player's stickman: filters its contacts, shoves what it hits,
// keeps its grounded flag and hands accepted contacts to its controller and to the stickman.
class StickmanPhysicsLimb final : public StickmanSkeletonLimb, public IDamageable {
    RAGDRIVE_TYPE(StickmanPhysicsLimb, StickmanSkeletonLimb)

public:
    // Contacts with objects on these layers do no shove and no damage.
    static constexpr int kIgnoredLayerA = 9;
    static constexpr int kIgnoredLayerB = 10;
    // Real-time seconds a limb refuses contacts after accepting one.
    static constexpr float kBlockSeconds = 0.25f;
    static constexpr float kShovePerDistance = 5.0f;

    static void reflect(engine::TypeBuilder& b);

    static bool ignoredLayer(int layer) {
        return layer == kIgnoredLayerA || layer == kIgnoredLayerB;
    }

    std::string GetLimbName() const override { return limbName; }
    engine::Transform* GetLimbTransform() const override { return limb.get(); }
    PhysicsLimbType GetPhysicsLimbType() const override { return physicsLimbType; }

    void GetCollisionDamage(const CollisionDamageArgs& args) override;
    void GetBulletDamage(const BulletDamageArgs&) override {}
    void GetOtherDamage(const OtherDamageArgs&) override {}

    // Starts the damage tint; false (and nothing done) while a tint or the destroy fade runs.
    bool DamageColorAnimation(engine::Color startColor, engine::Color finalColor,
                              float transitionIn, float transitionOut);
    void DestroyColorAnimation(engine::Color finalColor, float delay, float destroyTime);

    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionStay(const engine::Collision2D& collision) override;
    void onCollisionExit(const engine::Collision2D& collision) override;

    engine::Coroutine damageColorAnimation;
    engine::Ref<PlayerController> _PlayerCtrl;
    engine::Ref<StickmanPlayer> _StickmanPlayer;
    engine::Coroutine destroyColorAnimation;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color normalLimbColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<StickmanPhysicsController> physicsController;
    bool isGrounded = false;
    PhysicsLimbType physicsLimbType = PhysicsLimbType::child;
    bool isBlock = false;

    // Whether `other` is a part of the same stickman as this limb. Such contacts are not hits
    // with the world: they neither hurt, shove, ground nor use up the contact block.
    bool ownPart(const engine::GameObject* other) const;

private:
    void shove(const engine::Collision2D& collision);
    engine::Routine unblockLater();
    engine::Routine tint(engine::Color startColor, engine::Color finalColor, float transitionIn,
                         float transitionOut);
    engine::Routine destroyFade(engine::Color finalColor, float delay, float destroyTime);
    bool computeOwnPart(const engine::GameObject* other) const;

    // ownPart is asked for every contact of every step: the last few answers are kept while
    // the engine's object structure (parents, components, objects) is unchanged.
    struct OwnPartAnswer {
        const engine::GameObject* other = nullptr;
        bool own = false;
    };
    mutable OwnPartAnswer ownPartCache_[4];
    mutable int ownPartNext_ = 0;
    mutable uint64_t ownPartVersion_ = ~0ull;
};

}  // namespace game
