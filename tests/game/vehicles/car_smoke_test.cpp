/*
 * Checks that smoke appears and disappears with a car's gas and death flags, using a car built in
 * code. SmokeRig hangs an exhaust object on the CarRig body, adds the particle controller to that
 * body and gives it the exhaust and a prefab. The tests set isGasing or isDeath on the car and
 * step a frame before looking, because the controller is expected to react in its frame and not at
 * the moment a flag changes.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/object_tree.hpp"
#include "engine/assets/prefab.hpp"
#include "game/vehicles/car_particle_controller.hpp"
#include "vehicle_rig.hpp"

namespace {

using vehicle_test::CarRig;

// One bare root without components is enough, since the tests look only at existence, parent,
// position and active state.
std::shared_ptr<engine::Prefab> smokeTemplate() {
    engine::ObjectTree tree;
    engine::ObjectData root;
    root.name = "Smoke";
    tree.roots.push_back(root);
    return std::make_shared<engine::Prefab>(std::move(tree));
}

struct SmokeRig {
    explicit SmokeRig(engine::Engine& e) : car(e) {
        exhaust = &e.createObject("Exhaust", &car.body->transform());
        exhaust->transform().setLocalPosition({-1.5f, -0.2f, 0});
        smoke = &car.body->addComponent<game::CarParticleController>();
        smoke->ParticleSmokoEffect = engine::AssetRef<engine::Prefab>(smokeTemplate());
        smoke->TransFormParticle = &exhaust->transform();
        e.frame();
    }
    void frame() { car.engine.frame(); }

    CarRig car;
    engine::GameObject* exhaust = nullptr;
    game::CarParticleController* smoke = nullptr;
};

TEST(CarParticleController, SmokeShowsOnlyWhileDrivingWithGas) {
    engine::Engine e;
    SmokeRig rig(e);
    rig.frame();
    EXPECT_FALSE(rig.smoke->Parti) << "no smoke before the first gas";

    rig.car.car->isGasing = true;
    rig.frame();
    ASSERT_TRUE(rig.smoke->Parti);
    // The reference is kept across the off and on steps, so the later checks can tell a hidden and
    // reshown object from a newly made one.
    engine::GameObject& puff = *rig.smoke->Parti;
    EXPECT_EQ(puff.transform().parent(), &rig.car.body->transform());
    const engine::Vec3 at = puff.transform().position();
    const engine::Vec3 exhaust = rig.exhaust->transform().position();
    EXPECT_NEAR(at.x, exhaust.x, 1e-3f);
    EXPECT_NEAR(at.y, exhaust.y, 1e-3f);

    rig.car.car->isGasing = false;
    rig.frame();
    EXPECT_FALSE(puff.activeSelf());
    rig.car.car->isGasing = true;
    rig.frame();
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_EQ(rig.smoke->Parti.get(), &puff) << "the same smoke comes back";

    rig.car.car->isDeath = true;
    rig.frame();
    EXPECT_FALSE(puff.activeSelf()) << "a dead car does not smoke";
}

TEST(CarParticleController, LostSmokeIsMadeAgain) {
    engine::Engine e;
    SmokeRig rig(e);
    rig.car.car->isGasing = true;
    rig.frame();
    ASSERT_TRUE(rig.smoke->Parti);
    e.destroy(*rig.smoke->Parti);
    rig.frame();
    rig.frame();
    EXPECT_TRUE(rig.smoke->Parti);
}

}  // namespace
