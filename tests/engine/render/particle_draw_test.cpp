#include "engine/particles/particle_module.hpp"
#include "engine/particles/particle_system.hpp"
#include "render_test_support.hpp"

namespace {

using render_test::RenderFixture;
using render_test::Rgba;

// Particles are drawn in the same sorted pass as the sprites.
class ParticleDrawTest : public RenderFixture {
protected:
    engine::ParticleSystem& addBurst(engine::Color color) {
        engine::ParticleModule::install(*engine_);
        engine::GameObject& o = engine_->createObject("Burst");
        auto& ps = o.addComponent<engine::ParticleSystem>();
        ps.setShape(engine::ParticleShape::point, 0, 0);
        ps.setStartSpeed(0.0f);
        ps.setStartSize(1.5f);
        ps.setLifetime({10, 10});
        ps.setGravityModifier(0);
        ps.setEmissionRate(0);
        ps.setStartColors(color, color);
        ps.emit(1);
        return ps;
    }
};

TEST_F(ParticleDrawTest, SortWithSpritesByOrderThenCreation) {
    auto& square = addSquare({0, 0}, {1, 0, 0, 1}, "Default", 0);
    addBurst({0, 1, 0, 1});  // created later, same layer and order: drawn over the square
    Rgba centre = frameAndRead(kW / 2, kH / 2);
    EXPECT_GT(centre.g, 240);  // the dot's opaque middle
    EXPECT_LT(centre.r, 16);
    square.setSortingOrder(1);
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{255, 0, 0, 255}));
}

}  // namespace
