#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/event_param.hpp"
#include "game/core/player_skins_objects_able.hpp"
#include "game/ragdoll/damage_effect_parameters.hpp"
#include "game/ragdoll/limb_types.hpp"

namespace game {

class PlayerController;
class StickmanPhysicsLimb;

// A multicast callback: every subscriber is called in the order added.
template <class... Args>
class LimbEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool hasListeners() const { return !listeners_.empty(); }
    void Invoke(Args... args) const {
        for (const auto& fn : listeners_) {
            fn(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

using LimbCollisionEvent =
    LimbEvent<const engine::Collision2D&, StickmanPhysicsLimb&, const LimbCollisionDamage&>;

// Per body part: turns one accepted contact of the limb beside it into a damage value, shows it
// (tint, bones flash, camera zoom) and counts fractures in the run record.
class StickmanPhysicsController final : public engine::Component {
    RAGDRIVE_TYPE(StickmanPhysicsController, engine::Component)

public:
    using LimbCollisionDamageEvent = LimbEvent<const CollisionDamageArgs&, StickmanPhysicsLimb&>;
    using LimbBulletDamageEvent = LimbEvent<const BulletDamageArgs&, StickmanPhysicsLimb&>;
    using LimbOtherDamageEvent = LimbEvent<const OtherDamageArgs&, StickmanPhysicsLimb&>;

    // A contact harder than this (D = 5 x relative speed) is a fracture.
    static constexpr float kFractureDamage = 150.0f;
    static constexpr float kZoomSize = camera_requests::kHardHitSize;

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void GetLimbCollisionDamage(const CollisionDamageArgs& args, StickmanPhysicsLimb& limb);
    // Adds the continuous force Force x Direc (x, y) to this part's body.
    void Force(float Force, engine::Vec3 Direc);
    void OnChangeSkinEvent(const EventParam& obj);

    engine::Ref<engine::GameObject> bones;
    // Shown for good once this part takes a fracture-hard hit.
    engine::Ref<engine::GameObject> fractureMark;
    int groundedLayerMask = 0;
    DamageEffectParameters collisionDamageParameters;
    LimbCollisionEvent OnLimbCollision;
    LimbCollisionDamageEvent OnLimbCollisionDamage;
    engine::Ref<engine::SpriteRenderer> bonesSprite;
    bool isDisPlaybones = false;
    bool isFreeSkin = true;
    engine::Ref<PlayerController> _Player;
    std::shared_ptr<const PlayerSkinsObjectsAble> skin;
    bool iszoomping = false;

private:
    engine::Routine ZoomCamera();
    engine::Routine delaydisplaybones();
    engine::Routine fadeBones(engine::Color finalColor, float delay, float destroyTime);
};

}  // namespace game
