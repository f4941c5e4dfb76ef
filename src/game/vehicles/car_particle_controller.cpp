/*
 * Creates the exhaust smoke the first time the gas is held, then switches that same object on and
 * off. Each frame reads the gas and death state from the vehicle's controller, and nothing happens
 * without one.
 */
#include "game/vehicles/car_particle_controller.hpp"

#include "engine/assets/resources.hpp"
#include "game/vehicles/simple_car_controller.hpp"

namespace game {

void CarParticleController::reflect(engine::TypeBuilder& b) {
    using C = CarParticleController;
    b.field("ParticleSmokoEffect", &C::ParticleSmokoEffect)
        .field("TransFormParticle", &C::TransFormParticle)
        .field("isactived", &C::isactived)
        .field("Simple", &C::Simple)
        .field("Parti", &C::Parti);
}

void CarParticleController::start() {
    // A controller on the same object wins over an assigned one, which is kept only when there is
    // none here.
    if (auto* own = getComponent<SimpleCarController>()) {
        Simple = own;
    }
}

void CarParticleController::makeSmoke(bool tilted) {
    if (!ParticleSmokoEffect) {
        return;
    }
    const engine::Vec3 at =
        TransFormParticle ? TransFormParticle->position() : transform().position();
    const engine::Quat rotation =
        tilted ? engine::Quat::euler(20.0f, -90.0f, 0.0f) : engine::Quat::identity();
    // Parented to the vehicle, so the smoke moves along with it.
    engine::GameObject& smoke =
        engine().resources().instantiate(*ParticleSmokoEffect, at, rotation, &transform());
    Parti = &smoke;
}

void CarParticleController::update() {
    SimpleCarController* car = Simple.get();
    if (!car) {
        return;
    }
    if (car->isGasing) {
        if (!isactived) {
            isactived = true;
            makeSmoke(true);
        } else if (Parti) {
            Parti->setActive(!car->isDeath);
        } else {
            // Reached when smoke was made before but its object is gone, or no prefab was set; the
            // replacement is not tilted.
            makeSmoke(false);
        }
    } else if (Parti) {
        Parti->setActive(false);
    }
    // Also hides smoke created in this very frame on a dead vehicle, which the branches above
    // leave showing.
    if (car->isDeath && Parti) {
        Parti->setActive(false);
    }
}

}  // namespace game
