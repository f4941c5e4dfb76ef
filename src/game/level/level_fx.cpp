/*
 * Gives hazards shared helpers for effects, sounds and lookups, and implements the text that
 * floats up and disappears. The helpers hold no state and find the managers through the engine on
 * each call; when a manager, pool or module is absent they do nothing or return null. RisingText
 * is set up by spawn and then moves and destroys itself in update.
 */
#include "game/level/level_fx.hpp"

#include <cmath>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "game/core/simple_pool.hpp"
#include "game/effects/effects_manager.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/game_manager.hpp"

namespace game {

namespace level_fx {

bool isStickman(const engine::GameObject& object) {
    const int layer = object.layer();
    // Either layer or the tag is enough, so a limb is recognised whichever of the two layers it is
    // on.
    return layer == kPlayerOutCarLayer || layer == kPlayerThrownLayer || object.tag() == "Player";
}

PlayerController* playerController(engine::Engine& engine) {
    GameManager* gm = GameManager::InstanceIfExist(engine);
    return gm ? gm->_PlayerCtrl.get() : nullptr;
}

engine::GameObject* showPooled(engine::Engine& engine, const std::string& name, engine::Vec2 at,
                               float angleDegrees) {
    SimplePool* pool = SimplePool::Instance(engine);
    engine::GameObject* effect = pool ? pool->GetObjectForType(name, true) : nullptr;
    if (!effect) {
        return nullptr;
    }
    effect->transform().setPosition({at.x, at.y, 0.0f});
    effect->transform().setEulerAngles({0.0f, 0.0f, angleDegrees});
    for (auto* system : effect->getComponentsInChildren<engine::ParticleSystem>()) {
        // A pooled effect may have played before, so each particle system is stopped and then
        // started afresh.
        system->stop(false, true);
        system->play(false);
    }
    return effect;
}

engine::GameObject* showAtContact(engine::Engine& engine, const std::string& name,
                                  const engine::Collision2D& collision) {
    // Must come before contacts.front(), which is undefined on an empty list.
    if (collision.contactCount() == 0) {
        return nullptr;
    }
    const engine::ContactPoint2D& c = collision.contacts.front();
    const engine::Vec2 n = c.normal.normalized();
    // The effect sits one unit off the contact along the normal and turns with it: a contact at
    // (2, 3) with normal (0, 1) puts it at (2, 4), rotated by 90 degrees.
    return showPooled(engine, name, c.point + n, std::atan2(n.y, n.x) * engine::kRad2Deg);
}

void playSound(engine::Engine& engine, const char* clip) {
    if (auto* sound = engine.module<engine::SoundManager>()) {
        sound->playEffect(clip);
    }
}

void playScream(engine::Engine& engine) {
    engine::Random& rnd = engine.random();
    // Volume and pitch are drawn in separate statements, which fixes their order, and before the
    // manager lookup, so both draws happen even without a manager.
    const float volume = rnd.range(0.1f, 1.0f);
    const float pitch = rnd.range(0.6f, 1.0f);
    if (EffectsManager* fx = EffectsManager::instance(engine)) {
        fx->PlaySoundOnce(fx->GetPlayerRandomScreamSoundName(), {volume, pitch}, kScreamDelay);
    }
}

engine::Camera* mainCamera(engine::Engine& engine) {
    // A tagged object that has no Camera also falls through to the search by type.
    if (engine::GameObject* o = engine.findWithTag("MainCamera")) {
        if (auto* cam = o->getComponent<engine::Camera>()) {
            return cam;
        }
    }
    return engine.findObjectOfType<engine::Camera>();
}

}  // namespace level_fx

void RisingText::reflect(engine::TypeBuilder& b) {
    b.field("duration", &RisingText::duration).field("rise", &RisingText::rise);
}

RisingText* RisingText::spawn(engine::Engine& engine, const engine::Prefab* prefab, engine::Vec2 at,
                              const std::string& text, float duration, float rise, int fontSize) {
    if (!prefab) {
        return nullptr;
    }
    try {
        engine::GameObject& o =
            engine.resources().instantiate(*prefab, engine::Vec3{at.x, at.y, 0});
        auto* rising = o.getComponent<RisingText>();
        // The prefab may bring its own RisingText; adding a second would move the object twice per
        // update.
        if (!rising) {
            rising = &o.addComponent<RisingText>();
        }
        rising->duration = duration;
        rising->rise = rise;
        if (auto* t = o.getComponentInChildren<engine::WorldText>()) {
            t->setText(text);
            t->setFontSize(fontSize);
        }
        return rising;
    } catch (const engine::DataError& e) {
        // A data error costs just the text: it is logged and the caller gets null, as with a
        // missing prefab.
        engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
        return nullptr;
    }
}

void RisingText::update() {
    const float dt = engine().time().deltaTime();
    age_ += dt;
    // rise is in units per second, so 0.5 with a dt of 0.02 lifts the text by 0.01.
    transform().setPosition(transform().position() + engine::Vec3{0.0f, rise * dt, 0.0f});
    if (age_ >= (duration > 0.0f ? duration : kDefaultLifetime)) {
        // The object ends itself here, so a pointer returned by spawn should not be kept past the
        // lifetime.
        engine().destroy(gameObject());
    }
}

}  // namespace game
