/*
 * Spawns an effect at a list of points when the car hits the wall. start subscribes to the event,
 * the handler latches isActive so that later hits are ignored, and onDestroy takes the
 * subscription back.
 */
#include "game/effects/stickman_player_particle.hpp"

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "game/core/event_bus.hpp"

namespace game {

void StickmanPlayerParticle::reflect(engine::TypeBuilder& b) {
    b.field("ListTransformEffect", &StickmanPlayerParticle::ListTransformEffect)
        .field("ParticleEffect", &StickmanPlayerParticle::ParticleEffect)
        .field("isActive", &StickmanPlayerParticle::isActive);
}

void StickmanPlayerParticle::start() {
    RegisterListener(*this, EventID::OnCarCollisionWall,
                     &StickmanPlayerParticle::OnCarCollisionWall);
    listening_ = true;
}

void StickmanPlayerParticle::onDestroy() {
    // An object destroyed before start ran has no listener to remove.
    if (listening_) {
        RemoveEvent(*this, EventID::OnCarCollisionWall,
                    &StickmanPlayerParticle::OnCarCollisionWall);
    }
}

void StickmanPlayerParticle::OnCarCollisionWall() {
    if (isActive) {
        return;
    }
    // Set before the template check, so a hit without a template also counts as the one reaction.
    isActive = true;
    if (!ParticleEffect) {
        return;
    }
    for (auto& at : ListTransformEffect) {
        if (!at) {
            continue;
        }
        // Depth is flattened: a point at (3, 2, 5) spawns its effect at (3, 2, 0).
        const engine::Vec3 p = at->position();
        try {
            engine().resources().instantiate(*ParticleEffect, engine::Vec3{p.x, p.y, 0.0f},
                                             engine::Quat::identity());
        } catch (const engine::DataError& e) {
            engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
            // All points share one template, so the first failure ends the loop instead of logging
            // once per point.
            return;
        }
    }
}

}  // namespace game
