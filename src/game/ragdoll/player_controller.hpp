#pragma once

#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "game/core/event_param.hpp"

namespace game {

class StickmanPlayer;
class StickmanhandControl;

// Owns the ragdoll as a whole: configures its bodies and joints, holds it in the vehicle by the
// hands, throws it out along the aim when the vehicle hits the wall, notices it left the seat
// zone, and offers whole-body operations to level objects and vehicles.
class PlayerController final : public engine::Component {
    RAGDRIVE_TYPE(PlayerController, engine::Component)

public:
    static constexpr float kJointBreakLimit = 25000.0f;
    static constexpr float kGripBreakForce = 3000.0f;
    static constexpr float kMotorGripBreakForce = 2000.0f;
    // The launch is one step's force; as an impulse it is force x this step.
    static constexpr float kLaunchStep = 0.02f;
    static constexpr int kThrownLayer = 23;

    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerExit(engine::Collider2D& other) override;

    // Grips every hand to `rigi` (3000, or 2000 on a motorbike).
    void SetHandControl(engine::Rigidbody2D* rigi, bool isState);
    void OffGrab();
    void setJump();
    void SetVerticalForce(float Force, engine::Vec3 Direc);
    void setvelocity(engine::Vec2 velo);
    void SetOffVelocity();
    void setIsKillnematicAll(bool istrue);
    void SetAllRigibody(float gra);
    void SetLayerSprite(const std::string& idex);
    void setlayerPhysic();

    void setRateJump(float v) { rateJump = v; }
    float getRateJump() const { return rateJump; }
    void setGravity(float g) { Gravity = g; }
    float GetGravity() const { return Gravity; }
    void setPlayerMotor(bool v) { isPlayerMotor = v; }
    bool GetPlayerMotor() const { return isPlayerMotor; }

    // The launch factor for an aim `a` degrees clockwise from straight up.
    static float launchFactor(float a);
    // The velocity change each body gets from the launch along `aim`.
    static engine::Vec2 launchForce(engine::Vec2 aim, float rateJump);

    void OnGetDirecArrow(const EventParam& param);
    void OnCarCollisionWallEvent();

    std::vector<engine::Ref<engine::Rigidbody2D>> _MylistRigi;
    std::vector<engine::Ref<engine::HingeJoint2D>> _MyHingeJoin2D;
    std::vector<engine::Ref<engine::SpriteRenderer>> _MySprites;
    std::vector<engine::Ref<StickmanhandControl>> Hands;
    float Gravity = 1.0f;
    bool isOutCar = false;
    float rateJump = 7.5f;
    bool isJumped = false;
    bool isPlayerMotor = false;
    std::vector<engine::Vec3> LocalpositionCpn;
    engine::Ref<StickmanPlayer> stickman;
    engine::Vec2 ArrowDirec{2.0f, 2.0f};
    std::vector<engine::Vec2> VeloZero;

private:
    void collect();
    void findHands();
    bool grounded() const;
    bool subscribed_ = false;
};

}  // namespace game
