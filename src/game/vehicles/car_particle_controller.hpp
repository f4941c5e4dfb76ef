#pragma once

#include "engine/assets/prefab.hpp"
#include "engine/engine.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class SimpleCarController;

// Exhaust smoke shown while the gas is held and hidden once the vehicle is dead.
class CarParticleController final : public engine::Component {
    RAGDRIVE_TYPE(CarParticleController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;

    engine::AssetRef<engine::Prefab> ParticleSmokoEffect;
    engine::Ref<engine::Transform> TransFormParticle;
    bool isactived = false;
    engine::Ref<SimpleCarController> Simple;
    engine::Ref<engine::GameObject> Parti;

private:
    void makeSmoke(bool tilted);
};

}  // namespace game
