/*
 * Turns the gas flag into a throttle for the wheels and decides what a wall crash does to the car.
 * Each fixed step ramps countGas and hands it to WheelsControl. Crossing the launch zone fast
 * enough can arm the car through isMaxForce, and a later wall hit uses that flag and the damage to
 * choose how it breaks. isDeath then keeps the motors off. start() has to run first, because it
 * finds the parts and copies the thresholds from the car info.
 */
#include "game/vehicles/simple_car_controller.hpp"

#include <limits>
#include <string>

#include "engine/base/log.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/wheel_joint2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/vehicles/car_run_link.hpp"
#include "game/vehicles/car_sounds.hpp"
#include "game/vehicles/carbroken_controller.hpp"
#include "game/vehicles/wheel_joint_car_movement.hpp"

namespace game {

namespace {

// Used as a crash force that reaches every damage grade.
constexpr float kLargest = std::numeric_limits<float>::max();

void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) {
        if (o) {
            o->setActive(on);
        }
    }
}

}  // namespace

void SimpleCarController::reflect(engine::TypeBuilder& b) {
    using S = SimpleCarController;
    b.field("ForceBroken", &S::ForceBroken)
        .field("postionInstantPlayer", &S::postionInstantPlayer)
        .field("_Carbroken", &S::_Carbroken)
        .field("Chair", &S::Chair)
        .field("wall", &S::wall)
        .field("PositionArrow", &S::PositionArrow)
        .field("WheelsControl", &S::WheelsControl)
        .field("MyCarInfo", &S::MyCarInfo)
        .field("isBroken", &S::isBroken)
        .field("Mypolygon", &S::Mypolygon)
        .field("isDeath", &S::isDeath)
        .field("isGasing", &S::isGasing)
        .field("MinGas", &S::MinGas)
        .field("MaxGas", &S::MaxGas)
        .field("countGas", &S::countGas)
        .field("DamePlayerWhenColl", &S::DamePlayerWhenColl)
        .field("isOpenWallColl", &S::isOpenWallColl)
        .field("isOpenWallcoll2", &S::isOpenWallcoll2)
        .field("MaxDameCollision", &S::MaxDameCollision)
        .field("Dameoffwall", &S::Dameoffwall)
        .field("isCollision", &S::isCollision)
        .field("PlayerOutcar", &S::PlayerOutcar)
        .field("isMaxForce", &S::isMaxForce)
        .field("tempcol", &S::tempcol)
        .field("isJumpedOnWall", &S::isJumpedOnWall)
        .method("SetLayerBrokenSpecialCar", &S::SetLayerBrokenSpecialCar)
        .method("setOff", &S::setOff)
        .method("setWallCar", &S::setWallCar);
}

CarRunLink& SimpleCarController::link() {
    if (runLink_) {
        return *runLink_;
    }
    if (!sceneLink_) {
        sceneLink_ = makeSceneCarRunLink(engine());
    }
    return *sceneLink_;
}

// Passed on to the break-up component so that both ask the same link whether this is the menu
// drive.
void SimpleCarController::setRunLink(CarRunLink* link) {
    runLink_ = link;
    if (_Carbroken) {
        _Carbroken->setRunLink(link);
    }
}

// Lighter crashes throw pieces without setting isBroken, so the piece count is needed as well.
bool SimpleCarController::lostPieces() const {
    return isBroken || (_Carbroken && _Carbroken->brokenPieces() > 0);
}

bool SimpleCarController::isTank() const {
    return MyCarInfo && MyCarInfo->isTank;
}

void SimpleCarController::awake() {
    RegisterListener(*this, EventID::OnOutCar, &SimpleCarController::OnOutCar);
    RegisterListener(*this, EventID::OnGetDameWhenPlayerCollisionWallChair,
                     &SimpleCarController::OnGetDameWhenPlayerCollisionWallChair);
}

void SimpleCarController::onDestroy() {
    RemoveEvent(*this, EventID::OnOutCar, &SimpleCarController::OnOutCar);
    RemoveEvent(*this, EventID::OnGetDameWhenPlayerCollisionWallChair,
                &SimpleCarController::OnGetDameWhenPlayerCollisionWallChair);
}

void SimpleCarController::start() {
    countGas = 0.0f;
    isGasing = false;
    isDeath = false;
    isBroken = false;
    // A component on this object replaces the assigned reference; without one the assigned
    // reference stays.
    if (auto* own = getComponent<WheelJointCarMovement>()) {
        WheelsControl = own;
    }
    if (auto* own = getComponent<engine::PolygonCollider2D>()) {
        Mypolygon = own;
    }
    if (MyCarInfo) {
        const CarsInfoObjectsAble& info = *MyCarInfo;
        if (WheelsControl) {
            WheelsControl->initialize(info);
        }
        if (_Carbroken) {
            _Carbroken->DameNomarl1 = info.DameNormal1;
            _Carbroken->DameNormal2 = info.DameNormal2;
        }
        MaxDameCollision = info.theAbilityToBreak;
        Dameoffwall = info.DameOffWall;
    } else {
        engine::log::warn("SimpleCarController on '" + gameObject().name() +
                          "' has no MyCarInfo: keeping its own thresholds");
    }
    // Needs WheelsControl, so it comes after the lookup above.
    setOff();

    if (MyCarInfo && !MyCarInfo->nameAudioStart.empty()) {
        playEffect(engine(), MyCarInfo->nameAudioStart, {});
    }
    // The handle is kept so that endEngine() can stop the loop.
    engineSound_ =
        playEffect(engine(), kEngineClip, {.volume = 0.05f, .delay = 0.25f, .loop = true});
}

void SimpleCarController::fixedUpdate() {
    stepThrottle(engine().time().smoothDeltaTime());
}

// Control is allowed for a live car even outside gameplay, but the throttle is frozen there. The
// ramp is in seconds of gas: holding it for half a second adds about 0.5 to countGas.
void SimpleCarController::stepThrottle(float dt) {
    if (isDeath) {
        // Repeated every step, so a motor switched on elsewhere does not stay on in a dead car.
        setOff();
        if (WheelsControl) {
            WheelsControl->isCancontrol = false;
        }
        return;
    }
    if (WheelsControl) {
        WheelsControl->isCancontrol = true;
    }
    if (!link().isGameplay()) {
        return;
    }
    if (isGasing) {
        // May pass MaxGas by one step before it is set back.
        if (countGas < MaxGas) {
            countGas += dt;
        } else {
            countGas = MaxGas;
        }
    } else {
        setOff();
        if (countGas > MinGas) {
            // Can undershoot by one step too: with MinGas 0 and a step of 0.02, 0.01 becomes -0.01
            // and the next step sets it to 0.
            countGas -= dt;
        } else {
            countGas = MinGas;
        }
    }
    if (WheelsControl) {
        WheelsControl->dir = countGas;
        WheelsControl->torqueDir = countGas;
    }
}

// Falls back to the car's own position when no marker is assigned.
engine::Vec3 SimpleCarController::GetPositionArrow() const {
    return PositionArrow ? PositionArrow->position() : transform().position();
}

// Wall and chair objects switch together: true activates both groups, false deactivates both.
void SimpleCarController::setWallCar(bool unlock) {
    setActiveAll(wall, unlock);
    setActiveAll(Chair, unlock);
}

void SimpleCarController::SetLayerBrokenSpecialCar() {
    if (_Carbroken) {
        _Carbroken->SetLayerSpecial();
    }
}

void SimpleCarController::setOff() {
    // A tank's tracks keep their motors, so it brakes on the coasting speed.
    if (isTank() || !WheelsControl) {
        return;
    }
    for (auto& joint : WheelsControl->wheelJoints) {
        if (joint) {
            joint->setUseMotor(false);
        }
    }
}

void SimpleCarController::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().compareTag(kLaunchZoneTag)) {
        enterLaunchZone();
    }
}

void SimpleCarController::enterLaunchZone() {
    // Crossing too slowly disarms the car, even if an earlier crossing had armed it.
    if (countGas <= kArmThrottle) {
        isMaxForce = false;
        return;
    }
    if (isOpenWallcoll2) {
        return;
    }
    // Latched before the call, so the bridge wall is requested at most once here.
    isOpenWallcoll2 = true;
    if (link().takeBridgeWall()) {
        setWallCar(false);
        isMaxForce = true;
    }
    // Set even when the level has no wall up; it makes the next handled wall crash end the engine.
    isOpenWallColl = true;
}

void SimpleCarController::onCollisionEnter(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.otherObject.get();
    if (!other) {
        return;
    }
    if (other->compareTag(kWallTag)) {
        // Only the wall path uses the collision's damage; an enemy hit just slows time, and only
        // while the player is still in the car.
        crashIntoWall(PhysicsUtils::GetDamageByCollision(collision));
    } else if (other->compareTag(kEnemyTag) && !PlayerOutcar) {
        link().requestSlowMotion(0.02f, 0.5f, 1.0f, 0.4f);
    }
}

// Has three outcomes. Armed and above MaxDameCollision wrecks the car completely, armed but below
// it throws all grades and ends the engine, and unarmed lets the damage choose the grades. The
// stickman is released in each.
void SimpleCarController::crashIntoWall(float damage) {
    // Comes before the crash sound is played, which it would otherwise cut off. It also runs for
    // repeated contacts that the latch then ignores.
    stopAllEffects(engine());
    if (isCollision) {
        return;
    }
    countGas = 0.0f;
    // One crash often reports several contacts; those within kCrashLatchSeconds of the first are
    // dropped.
    isCollision = true;
    startCoroutine(crashLatch());

    if (link().isInMenu()) {
        // The menu drive ignores the measured damage and counts as the strongest possible crash.
        tempcol = kLargest;
        setWallCar(false);
        PostEvent(*this, EventID::OnCarCollisionWall);
    } else {
        tempcol = damage;
    }

    if (tempcol > MaxDameCollision && isMaxForce) {
        playCrashSound();
        countGas = 0.0f;
        isGasing = false;
        isDeath = true;
        // A car that is already wrecked has nothing more to throw, so only the rider is handled.
        if (isBroken) {
            engine::log::info("cv:22222222  " + std::to_string(tempcol));
            releaseGrip();
            if (link().isPlayerMotor()) {
                setWallCar(false);
            }
            return;
        }
        isBroken = true;
        setWallCar(false);
        // The notice goes out once per car, shared with the lighter crash path below.
        if (!isJumpedOnWall) {
            wallHitNotice();
        }
        engine::log::info("cv:1111  " + std::to_string(tempcol));
        setActiveAll(Chair, false);
        if (WheelsControl) {
            for (auto& joint : WheelsControl->wheelJoints) {
                if (joint) {
                    // With its joints disabled a wheel is no longer held to the car.
                    joint->setEnabled(false);
                    if (engine::Rigidbody2D* body = joint->attachedRigidbody()) {
                        body->setVelocity({});
                    }
                }
            }
        }
        if (Mypolygon) {
            Mypolygon->setEnabled(false);
        }
        if (_Carbroken) {
            // In play only the direction of this vector matters, because the break-up normalizes
            // it: (1, 5) throws the pieces steeply upwards. The separate force argument makes
            // every grade break.
            _Carbroken->isBroken(engine::Vec2{1.0f, 5.0f} * (tempcol * ForceBroken), kLargest);
        }
        releaseGrip();
        return;
    }

    setWallCar(false);
    playCrashSound();
    if (isMaxForce) {
        engine::log::info("zoooooooo");
        releaseGrip();
        if (_Carbroken) {
            // Same full break-up as above, but thrown along the diagonal instead of steeply
            // upwards.
            _Carbroken->isBroken(engine::Vec2{1.0f, 1.0f} * (tempcol * ForceBroken), kLargest);
        }
        if (Mypolygon) {
            Mypolygon->setEnabled(false);
        }
        endEngine();
    } else {
        releaseGrip();
        if (_Carbroken) {
            // Here the damage itself selects the grades. With thresholds of 100 and 300, a damage
            // of 150 spares the third list, and this branch alone leaves the engine running.
            _Carbroken->isBroken(engine::Vec2{1.0f, 1.0f} * (tempcol * ForceBroken), tempcol);
        }
    }
    // Applies to the first handled crash after a fast launch, whether or not the car was armed.
    if (isOpenWallColl) {
        setWallCar(false);
        isOpenWallColl = false;
        if (!isJumpedOnWall) {
            wallHitNotice();
        }
        if (_Carbroken) {
            // A weak crash does not reach the special parts through isBroken(), so they are thrown
            // here; those already loose are skipped.
            _Carbroken->BrokenObjectSpecial();
        }
        endEngine();
    }
    if (tempcol < Dameoffwall) {
        setWallCar(false);
    }
}

engine::Routine SimpleCarController::crashLatch() {
    co_await engine::waitSeconds(kCrashLatchSeconds);
    isCollision = false;
}

// Callers check isJumpedOnWall first; this sets it, announces the hit if an event bus exists and
// stops the car's body.
void SimpleCarController::wallHitNotice() {
    isJumpedOnWall = true;
    if (EventDispatcher* bus = EventDispatcher::InstanceIfExist(engine())) {
        bus->PostEvent(EventID::OnCarCollisionWall);
    }
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        body->setVelocity({});
    }
}

void SimpleCarController::endEngine() {
    isDeath = true;
    stopEffect(engine(), engineSound_);
    // Clearing the handle turns a second call into a no-op for the sound.
    engineSound_ = engine::kNoSound;
}

void SimpleCarController::playCrashSound() {
    playCrash(engine());
}

void SimpleCarController::releaseGrip() {
    link().releasePlayerGrip();
}

void SimpleCarController::OnOutCar() {
    // In the menu the car drives on without its rider. In play it dies, and control is cut here at
    // once rather than at the next fixed step.
    if (!link().isInMenu()) {
        isDeath = true;
        link().hideBottomButtons();
        if (WheelsControl) {
            WheelsControl->isCancontrol = false;
        }
    }
    PlayerOutcar = true;
}

void SimpleCarController::OnGetDameWhenPlayerCollisionWallChair(const float* damage) {
    // The event may carry no value, in which case the last damage is kept.
    if (damage) {
        DamePlayerWhenColl = *damage;
        engine::log::debug("DamePlayerWhenColl " + std::to_string(DamePlayerWhenColl));
    }
}

}  // namespace game
