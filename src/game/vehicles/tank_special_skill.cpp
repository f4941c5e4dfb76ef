/*
 * Fires a pooled shell from the tank and runs the cooldown and camera work around the shot.
 * SpecialSkill reloads the cooldown length from the car's data, registers the templates and only
 * then asks the pool for a shell by name. A shot clears CanShot and restarts CountTimeShot;
 * CanShot comes back either from update, once the count has passed TimeShot, or from the end of
 * the shellCamera coroutine.
 */
#include "game/vehicles/tank_special_skill.hpp"

#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/camera/camera_requests.hpp"
#include "game/core/simple_pool.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "game/vehicles/bullet_collision.hpp"
#include "game/vehicles/simple_car_controller.hpp"
#include "game/vehicles/skill_pool.hpp"

namespace game {

namespace {

// A zero or non-finite length gives (1, 0), so a target lying exactly on the muzzle still yields a
// direction. (3, 4) has length 5 and becomes (0.6, 0.8).
engine::Vec2 normalized(engine::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0.0f && std::isfinite(len) ? engine::Vec2{v.x / len, v.y / len}
                                            : engine::Vec2{1.0f, 0.0f};
}

}  // namespace

void TankSpecialSkill::reflect(engine::TypeBuilder& b) {
    using C = TankSpecialSkill;
    AbsSpecialSkill::reflect(b);
    // _tankInfo is not registered, because refreshInfo derives it from the controller.
    b.field("PosBullet", &C::PosBullet)
        .field("TargetBullet", &C::TargetBullet)
        .field("DirBullet", &C::DirBullet)
        .field("Jet", &C::Jet)
        .field("Speed", &C::Speed)
        .field("MyRigi", &C::MyRigi)
        .field("TimeShot", &C::TimeShot)
        .field("CountTimeShot", &C::CountTimeShot)
        .field("CanShot", &C::CanShot)
        .field("ShellTemplate", &C::ShellTemplate)
        .field("ExplosionTemplate", &C::ExplosionTemplate);
}

void TankSpecialSkill::start() {
    refreshInfo();
    registerTemplates();
}

// Without a controller or its data, TimeShot keeps the value it had.
void TankSpecialSkill::refreshInfo() {
    const auto* car = getComponent<SimpleCarController>();
    _tankInfo = car ? car->MyCarInfo.shared() : nullptr;
    if (_tankInfo) {
        TimeShot = _tankInfo->timeCownDownSpecialSkill;
    }
}

void TankSpecialSkill::registerTemplates() const {
    // The pool is one per game and may come from a scene that never heard of shells.
    if (SimplePool* pool = SimplePool::Instance(engine())) {
        // Repeated calls add nothing, since ensureTemplate skips a name the pool already has.
        skill_pool::ensureTemplate(*pool, ShellTemplate);
        skill_pool::ensureTemplate(*pool, ExplosionTemplate);
    }
}

void TankSpecialSkill::update() {
    // The count must go past TimeShot, not just reach it; after that it stands still until the
    // next shot sets it to zero.
    if (CountTimeShot <= TimeShot) {
        CountTimeShot += engine().time().deltaTime();
    } else {
        CanShot = true;
    }
}

bool TankSpecialSkill::CanFire() const {
    // With its template the pool always hands out a shell (it makes one when empty).
    return CanShot && static_cast<bool>(ShellTemplate);
}

void TankSpecialSkill::SpecialSkill() {
    engine::log::info("vao special");
    refreshInfo();
    if (!CanFire()) {
        return;
    }
    registerTemplates();
    SimplePool* pool = SimplePool::Instance(engine());
    // A copy is made when the buffer is empty: shells lost with a scene never dry it up.
    engine::GameObject* shell = pool ? pool->GetObjectForType(kShellName, false) : nullptr;
    // Leaving before CanShot is cleared means a failed attempt costs no cooldown.
    if (!shell) {
        engine::log::warn("TankSpecialSkill: no \"" + std::string(kShellName) + "\" to fire");
        return;
    }
    engine::log::info("Skill cua Tankk");
    CanShot = false;
    CountTimeShot = 0.0f;
    const engine::Vec3 muzzle = PosBullet ? PosBullet->position() : transform().position();
    // With no target the aim point is one unit along world x from the muzzle.
    const engine::Vec3 aim =
        TargetBullet ? TargetBullet->position() : muzzle + engine::Vec3{1, 0, 0};
    DirBullet = {aim.x - muzzle.x, aim.y - muzzle.y};
    const engine::Vec2 dir = normalized(DirBullet);
    // Recoil opposes the shot: a direction of (0.6, 0.8) with Jet 100 pushes the hull by (-60,
    // -80).
    if (MyRigi) {
        MyRigi->addForce({-dir.x * Jet, -dir.y * Jet});
    }
    for (engine::Transform* child : shell->transform().children()) {
        child->gameObject().setActive(true);
    }
    if (auto* hit = shell->getComponent<BulletCollision>()) {
        hit->isCollisioned = false;  // a shell back from the pool explodes again
    }
    shell->transform().setPosition(muzzle);
    // A reused body may still carry motion from its last flight, which would add to the new push
    // if it were not zeroed first.
    if (auto* body = shell->getComponent<engine::Rigidbody2D>()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
        body->addForce({dir.x * Speed, dir.y * Speed});
    }
    if (auto* slow = SlowmotionManager::instance(engine())) {
        slow->CreateSlowmotion({0.25f, 0.5f, 2.0f, 2.0f});
    }
    startCoroutine(shellCamera(engine::Ref<engine::GameObject>(*shell), kShellCameraSeconds));
}

// The part before the wait hides the controls and moves the camera to the shell; the part after it
// hands both back. The wait runs on real time, so the slow motion of the shot does not stretch it.
engine::Routine TankSpecialSkill::shellCamera(engine::Ref<engine::GameObject> shell,
                                              float seconds) {
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (gm) {
        gm->_OnlyBottom(false);
    }
    camera_requests::removeAllTargets(engine(), 0.5f);
    if (shell) {
        camera_requests::followOnly(engine(), shell->transform());
    }
    camera_requests::setSize(engine(), kShellCameraSize, 0.25f);
    co_await engine::waitRealtime(seconds);
    // Looked up again because the manager found before the wait may be gone by now.
    gm = GameManager::InstanceIfExist(engine());
    if (gm) {
        gm->CheckHaveSpecialSkill();
    }
    CanShot = true;
    if (auto* slow = SlowmotionManager::InstanceIfExist(engine())) {
        slow->StopSlowmotion();
    }
    // The controls belong to a stickman still in the vehicle; once he is out they stay hidden.
    if (gm && !gm->OnoutCar) {
        gm->_OnlyBottom(true);
    }
    camera_requests::setSize(engine(), camera_requests::defaultSize(engine()), 0.25f);
    // Without a player only the camera size is restored and no new target is set.
    if (gm && gm->Player) {
        camera_requests::followOnly(engine(), gm->Player->transform());
    }
}

}  // namespace game
