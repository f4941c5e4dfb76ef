#pragma once

#include <memory>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/base/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/ref.hpp"
#include "engine/time/coroutine.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/vehicles/abs_special_skill.hpp"

namespace game {

// The tank's cannon: a pooled shell pushed out of the muzzle, recoil on the hull, slow motion
// and a few seconds of camera on the shell.
class TankSpecialSkill final : public AbsSpecialSkill {
    RAGDRIVE_TYPE(TankSpecialSkill, AbsSpecialSkill)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kShellName = "fireBallBase";
    static constexpr const char* kExplosionName = "CFX4 Explosion SoftEdge Air";
    static constexpr float kShellCameraSeconds = 5.0f;
    // Wide enough to follow the shell, and no wider than the run's own crash view: the level's
    // ground and sky are painted for that.
    static constexpr float kShellCameraSize = 20.5f;

    void start() override;
    void update() override;

    void SpecialSkill() override;
    // Ready, and a shell template to fire from.
    bool CanFire() const override;

    engine::Ref<engine::Transform> PosBullet;
    engine::Ref<engine::Transform> TargetBullet;
    engine::Vec2 DirBullet{1.0f, 0.0f};
    float Jet = 0.0f;
    float Speed = 0.0f;
    engine::Ref<engine::Rigidbody2D> MyRigi;
    float TimeShot = 3.0f;
    float CountTimeShot = 0.0f;
    bool CanShot = true;
    std::shared_ptr<const CarsInfoObjectsAble> _tankInfo;
    // The shell and explosion templates the pool must know; a scene's pool may lack them.
    engine::AssetRef<engine::Prefab> ShellTemplate;
    engine::AssetRef<engine::Prefab> ExplosionTemplate;

private:
    void refreshInfo();
    void registerTemplates() const;
    engine::Routine shellCamera(engine::Ref<engine::GameObject> shell, float seconds);
};

}  // namespace game
