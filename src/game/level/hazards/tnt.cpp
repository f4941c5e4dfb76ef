/*
 * Runs explosive blocks from contact to removal. A qualifying contact sets a flag, and update then
 * drives runBlast, which calls blast once, lets the effector work for a while and destroys the
 * object. The fuse variant shares the contact test and the blast but sets its own flag, so that
 * its update can count down first.
 */
#include "game/level/hazards/tnt.hpp"

#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/level_fx.hpp"

namespace game {

void TNTScipts::reflect(engine::TypeBuilder& b) {
    b.field("Force", &TNTScipts::Force)
        .field("Radius", &TNTScipts::Radius)
        .field("maxExplo", &TNTScipts::maxExplo)
        .field("ColLayerMask", &TNTScipts::ColLayerMask)
        .field("MaxCol", &TNTScipts::MaxCol);
}

void TNTScipts::start() {
    counttime = 0.0f;
    isIntantEx = false;
    _Cir = getComponent<engine::CircleCollider2D>();
    _Point = getComponent<engine::PointEffector2D>();
}

bool TNTScipts::triggers(float damage, int layer) const {
    // Damage is scaled by 5 before the comparison, so a MaxCol of 200 needs more than 40 and the
    // fuse block's 500 more than 100. A layer in the mask sets it off at any damage.
    return MaxCol < damage * 5.0f || PhysicsUtils::LayerIsInLayerMask(layer, ColLayerMask);
}

void TNTScipts::onCollisionEnter(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.otherObject.get();
    if (other && triggers(PhysicsUtils::GetDamageByCollision(collision), other->layer())) {
        isActive = true;
    }
}

void TNTScipts::update() {
    if (isActive) {
        runBlast();
    }
}

void TNTScipts::runBlast() {
    // Tested before time is added, so the object outlives maxExplo slightly. At 0.5 with updates
    // of 0.125 s, the first call blasts, the fifth reaches 0.625 and the sixth destroys.
    if (counttime > maxExplo) {
        engine().destroy(gameObject());
        isActive = false;
        return;
    }
    if (!isIntantEx) {
        blast();
    }
    counttime += engine().time().deltaTime();
}

void TNTScipts::blast() {
    // Set first and not cleared here, so later runBlast calls only count time.
    isIntantEx = true;
    if (_Cir) {
        _Cir->setRadius(Radius);
        _Cir->setEnabled(true);
    }
    if (_Point) {
        _Point->setForceMagnitude(Force);
        _Point->setEnabled(true);
    }
    // The block itself is gone at once: neither seen nor in the way of what it throws.
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
        sprite->setEnabled(false);
    }
    // The object has to stay alive after this, because the circle and effector doing the pushing
    // sit on it.
    if (auto* solid = getComponent<engine::BoxCollider2D>()) {
        solid->setEnabled(false);
    }
    const engine::Vec3 p = transform().position();
    level_fx::showPooled(engine(), "Explosion", {p.x, p.y});
    level_fx::playSound(engine(), "explosion");
}

void TNTTimeScript::reflect(engine::TypeBuilder& b) {
    b.field("TimePower", &TNTTimeScript::TimePower);
}

void TNTTimeScript::onCollisionEnter(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.otherObject.get();
    if (other && triggers(PhysicsUtils::GetDamageByCollision(collision), other->layer())) {
        // This sets isTime rather than isActive, keeping the blast waiting for the countdown in
        // update.
        isTime = true;  // a burning fuse is not restarted
    }
}

void TNTTimeScript::update() {
    if (!isTime) {
        return;
    }
    // The update that completes the fuse still returns here; the blast starts with the next one.
    if (CountimePower < TimePower) {
        CountimePower += engine().time().deltaTime();
        return;
    }
    isActive = true;
    runBlast();
}

}  // namespace game
