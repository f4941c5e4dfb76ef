/*
 * Turns a shell's first contact into an explosion and returns spent objects to the pool. The shell
 * goes back at once on impact, while a shown effect times itself and goes back when its lifetime
 * is over. Both go through the same pool helper.
 */
#include "game/vehicles/bullet_collision.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collision2d.hpp"
#include "game/core/simple_pool.hpp"
#include "game/vehicles/skill_pool.hpp"
#include "game/vehicles/tank_special_skill.hpp"

namespace game {

void BulletCollision::reflect(engine::TypeBuilder& b) {
    b.field("isCollisioned", &BulletCollision::isCollisioned)
        .method("DisableIvo", &BulletCollision::DisableIvo);
}

void BulletCollision::onCollisionEnter(const engine::Collision2D& collision) {
    if (isCollisioned) {
        return;
    }
    // Not cleared in this class: a shell flown again with the flag still set ignores its contacts.
    isCollisioned = true;
    SimplePool* pool = SimplePool::Instance(engine());
    engine::GameObject* blast =
        pool ? pool->GetObjectForType(TankSpecialSkill::kExplosionName, false) : nullptr;
    if (blast) {
        // A collision without contact points bursts at the shell's own position, read before the
        // shell is handed back.
        const engine::Vec3 at =
            collision.contactCount() > 0
                ? engine::Vec3{collision.contacts[0].point.x, collision.contacts[0].point.y, 0.0f}
                : transform().position();
        blast->transform().setPosition(at);
        blast->transform().setLocalScale({kExplosionScale, kExplosionScale, 1.0f});
        blast->setActive(true);
    }
    DisableIvo();
    if (auto* sm = engine().module<engine::SoundManager>()) {
        sm->playEffect("explosion");
    }
    engine::log::info("am thanh");
}

void BulletCollision::DisableIvo() {
    skill_pool::giveBack(gameObject());
}

void PooledEffectReturn::reflect(engine::TypeBuilder& b) {
    b.field("Lifetime", &PooledEffectReturn::Lifetime);
}

// A reused effect starts from zero; otherwise the time left from its last showing would send it
// back on its first update.
void PooledEffectReturn::onEnable() {
    shownFor_ = 0.0f;
}

void PooledEffectReturn::update() {
    shownFor_ += engine().time().unscaledDeltaTime();
    if (shownFor_ >= Lifetime) {
        skill_pool::giveBack(gameObject());
    }
}

}  // namespace game
