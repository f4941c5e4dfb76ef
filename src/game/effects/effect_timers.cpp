/*
 * Ends or sustains effect objects over time. EffectDestroy polls its particle systems from a
 * coroutine, the two Ontime types queue one delayed action from start, and UnscaledTimeParticle
 * adds simulation time every frame while the game runs slowly.
 */
#include "game/effects/effect_timers.hpp"

#include "engine/engine.hpp"

namespace game {

void EffectDestroy::reflect(engine::TypeBuilder& b) {
    b.field("OnlyDeactivate", &EffectDestroy::OnlyDeactivate);
}

void EffectDestroy::onEnable() {
    // Begun on enable, not in start, so an object that was only deactivated is watched again when
    // it is switched back on.
    startCoroutine(check());
}

engine::Routine EffectDestroy::check() {
    for (;;) {
        co_await engine::waitSeconds(kCheckInterval);
        // An object with no particle systems below it counts as finished at the first check.
        bool alive = false;
        for (auto* system : gameObject().getComponentsInChildren<engine::ParticleSystem>()) {
            alive = alive || system->isAlive(false);
        }
        if (!alive) {
            if (OnlyDeactivate) {
                gameObject().setActive(false);
            } else {
                engine().destroy(gameObject());
            }
            co_return;
        }
    }
}

void DestroyOntime::reflect(engine::TypeBuilder& b) {
    b.field("timeDestroy", &DestroyOntime::timeDestroy);
}

void DestroyOntime::start() {
    engine().destroy(gameObject(), timeDestroy);
}

void DisableOntime::reflect(engine::TypeBuilder& b) {
    b.method("Diss", &DisableOntime::Diss);
}

void DisableOntime::start() {
    invoke("Diss", kDelay);
}

void DisableOntime::Diss() {
    gameObject().setActive(false);
}

void UnscaledTimeParticle::start() {
    par = getComponent<engine::ParticleSystem>();
}

void UnscaledTimeParticle::update() {
    if (!par || engine().time().timeScale() >= 0.5f) {
        return;
    }
    const float dt = engine().time().unscaledDeltaTime();
    for (auto* system : par->gameObject().getComponentsInChildren<engine::ParticleSystem>()) {
        // At a time scale of 0.25, a real frame of 0.016 s adds 0.016 s here to the scaled 0.004
        // s.
        system->advance(dt);
    }
}

}  // namespace game
