#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/event_param.hpp"
#include "game/vehicles/car_run_link.hpp"

namespace game {

class CarbrokenController;
class WheelJointCarMovement;

// The vehicle's controller: ramps the throttle while gas is held, arms the vehicle in the
// launch zone, decides at the wall how badly it breaks and tells the game it hit the wall.
class SimpleCarController final : public engine::Component {
    RAGDRIVE_TYPE(SimpleCarController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kWallTag = "WALL";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kLaunchZoneTag = "OUTCAR2";
    static constexpr const char* kHasWallKey = "ishaswall";
    static constexpr const char* kEngineClip = "jeep";
    // Throttle above which crossing the launch zone arms the vehicle.
    static constexpr float kArmThrottle = 0.75f;
    static constexpr float kCrashLatchSeconds = 2.0f;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool GetGasing() const { return isGasing; }
    void setGasing(bool on) { isGasing = on; }
    bool GetIsDeath() const { return isDeath; }
    void setIsDeath(bool on) { isDeath = on; }
    // World position of the arrow anchor (the vehicle's own position without one).
    engine::Vec3 GetPositionArrow() const;
    // Shows (true) or hides (false) the vehicle's walls and then its seat pieces.
    void setWallCar(bool unlock);
    void SetLayerBrokenSpecialCar();
    // Switches every wheel motor off, except on a tank.
    void setOff();

    // One throttle step with frame time `dt`, as fixedUpdate does it.
    void stepThrottle(float dt);
    // The launch-zone entry and the wall crash with damage `damage` (5 x |relative velocity|).
    void enterLaunchZone();
    void crashIntoWall(float damage);

    // Pieces have come off in a crash (isBroken is only the full break-up at the wall).
    bool lostPieces() const;

    // The run seam, also for the break-up; null restores the scene's run controller.
    void setRunLink(CarRunLink* link);

    float ForceBroken = 1.0f;
    engine::Ref<engine::Transform> postionInstantPlayer;
    engine::Ref<CarbrokenController> _Carbroken;
    std::vector<engine::Ref<engine::GameObject>> Chair;
    std::vector<engine::Ref<engine::GameObject>> wall;
    engine::Ref<engine::Transform> PositionArrow;
    engine::Ref<WheelJointCarMovement> WheelsControl;
    engine::AssetRef<CarsInfoObjectsAble> MyCarInfo;
    bool isBroken = false;
    engine::Ref<engine::PolygonCollider2D> Mypolygon;
    bool isDeath = false;
    bool isGasing = false;
    float MinGas = 0.0f;
    float MaxGas = 1.0f;
    float countGas = 0.0f;
    float DamePlayerWhenColl = 0.0f;
    bool isOpenWallColl = false;
    bool isOpenWallcoll2 = false;
    float MaxDameCollision = 500.0f;
    float Dameoffwall = 300.0f;
    bool isCollision = false;
    bool PlayerOutcar = false;
    bool isMaxForce = false;
    float tempcol = 0.0f;
    bool isJumpedOnWall = false;

private:
    CarRunLink& link();
    bool isTank() const;
    void OnOutCar();
    void OnGetDameWhenPlayerCollisionWallChair(const float* damage);
    void wallHitNotice();
    void endEngine();
    void playCrashSound();
    void releaseGrip();
    engine::Routine crashLatch();

    CarRunLink* runLink_ = nullptr;
    std::unique_ptr<CarRunLink> sceneLink_;
    engine::SoundHandle engineSound_ = engine::kNoSound;
};

}  // namespace game
