/*
 * Checks the water from three sides: its pull on bodies, the wave line on its surface, and the
 * bookkeeping its controller shares with the sharks. Physics tests drop boxes into the shipped
 * pool prefab and let time run. Wave tests skip the prefab and step a bare line by hand, so the
 * frame time can be varied. The controller's Targets list links the last group: trigger entries
 * fill it and sharks choose their prey from it.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/level/water/shark.hpp"
#include "game/level/water/water.hpp"
#include "support/game_engine_test.hpp"

namespace {

class WaterTest : public test_support::GameEngineTest {
protected:
    engine::GameObject& pool(engine::Vec3 at) {
        auto prefab = engine_.resources().load<engine::Prefab>("Prefabs/Level/Water");
        return engine_.resources().instantiate(*prefab, at);
    }
    // Layer 23 is one the water reacts to; a body left on the default layer would be ignored, as
    // the crate is further down.
    engine::Rigidbody2D& dropBox(engine::Vec2 at, float mass) {
        auto& o = engine_.createObject("box");
        o.setLayer(23);
        o.transform().setPosition({at.x, at.y, 0});
        auto& b = o.addComponent<engine::Rigidbody2D>();
        o.addComponent<engine::BoxCollider2D>();
        b.setMass(mass);
        return b;
    }
};

TEST_F(WaterTest, WaterSlowsAFallAndFloatsALightBody) {
    pool({0, 7, 0});
    engine::Rigidbody2D& heavy = dropBox({-5, 6}, 20.0f);
    engine::Rigidbody2D& light = dropBox({5, 6}, 0.5f);
    seconds(1.0);
    // Free fall for 1 s would be about -9.8 m/s; drag holds the heavy body far below that.
    EXPECT_GT(heavy.velocity().y, -5.0f);
    // Falling freely for the full 4 s would put the light box near y = -72, so staying above 5
    // takes real lift.
    seconds(3.0);
    EXPECT_GT(light.transform().position().y, 5.0f) << "floats up to the surface";
}

TEST_F(WaterTest, APoolSwitchedOnLateStillActs) {
    auto& station = engine_.createObject("Station");
    station.setActive(false);
    // The pool joins the inactive station before any frame runs, so its first frame passes while
    // it is switched off. Passing true keeps its world position under the new parent.
    pool({0, 7, 0}).transform().setParent(&station.transform(), true);
    frames(1);
    station.setActive(true);
    engine::Rigidbody2D& heavy = dropBox({-5, 6}, 20.0f);
    seconds(1.0);
    EXPECT_GT(heavy.velocity().y, -5.0f);
}

class WaveTest : public test_support::GameEngineTest,
                 public ::testing::WithParamInterface<float> {};

TEST_P(WaveTest, TheFirstWaveSpreadsAndDiesDownWithTheEndsPinned) {
    auto& o = engine_.createObject("Line");
    auto& line = o.addComponent<game::WaterLine2D>();
    line.Width = 46;
    // 46 parts are indexed 0 to 45, which makes 23 the middle and 45 the far end.
    line.Initialize();
    EXPECT_FLOAT_EQ(line.partY(23), 10.0f) << "the middle part starts 10 up";
    float early = 0.0f;
    float late = 0.0f;
    // The step count is fixed, so the simulated time depends on the parameter: 200 s at 1/30 and
    // 50 s at 1/120. Each must bring the highest part below 5% of its height at step 100.
    for (int f = 0; f < 6000; ++f) {
        line.step(GetParam());
        float m = 0.0f;
        for (int i = 0; i < line.size; ++i) {
            m = std::max(m, std::fabs(line.partY(i)));
        }
        if (f == 100) {
            early = m;
        }
        late = m;
        ASSERT_TRUE(std::isfinite(m)) << f;
    }
    EXPECT_LT(late, early * 0.05f);
    EXPECT_FLOAT_EQ(line.partY(0), 0.0f);
    EXPECT_FLOAT_EQ(line.partY(45), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WaveTest, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 120));

// With no parts or a single one there is no segment between neighbours, so no mesh is built.
// Splash and step are still called, as both must cope with such a line.
TEST_F(WaterTest, ALineOfOneOrNoPartsHasNothingToDrawOrSplash) {
    for (int width : {0, 1}) {
        auto& o = engine_.createObject("Line");
        auto& line = o.addComponent<game::WaterLine2D>();
        line.Width = width;
        line.Initialize();
        EXPECT_EQ(line.size, width);
        line.Splash(engine::Vec3{0, 0, 0}, 5);
        line.step(1.0f / 60);
        EXPECT_EQ(o.getComponentsInChildren<engine::MeshFilter>(true).size(), 0u);
    }
}

TEST_F(WaterTest, OneSplashPerQuarterSecondButEveryTargetListed) {
    auto& water = pool({0, 7, 0});
    auto* controller = water.getComponent<game::Water2DController>();
    ASSERT_NE(controller, nullptr);
    auto& limb = engine_.createObject("limb");
    limb.setLayer(23);
    auto& c = limb.addComponent<engine::BoxCollider2D>();
    auto& crate = engine_.createObject("crate");
    auto& cc = crate.addComponent<engine::BoxCollider2D>();
    frames(1);
    // The handler is called directly, three times with no time between. The first entry starts the
    // block that holds back further splashes, yet the third still adds the limb to Targets.
    controller->onTriggerEnter(c);
    controller->onTriggerEnter(cc);
    controller->onTriggerEnter(c);
    EXPECT_TRUE(controller->isBlock);
    EXPECT_EQ(controller->Targets.size(), 2u) << "the limb twice, the crate not on the layers";
    // A little over the quarter second, so the block has run out.
    seconds(0.3);
    EXPECT_FALSE(controller->isBlock);
}

TEST_F(WaterTest, TwoSharksNeverClaimTheSameBody) {
    auto& water = pool({0, 7, 0});
    auto* controller = water.getComponent<game::Water2DController>();
    auto& limb = engine_.createObject("limb");
    limb.setLayer(23);
    // Listed by hand, so the test needs no collider or trigger contact.
    controller->Targets.emplace_back(limb);
    std::vector<game::SharkMovement*> sharks;
    for (int i = 0; i < 2; ++i) {
        auto& s = engine_.createObject("Shark").addComponent<game::SharkMovement>();
        s.MinX = -20;
        s.MaxX = 20;
        s.MinY = 0;
        s.MaxY = 7;
        sharks.push_back(&s);
    }
    // Gives both sharks several chances to choose; the one that claims the limb leaves a SharkID
    // on it, and the other must then pass it by.
    frames(3);
    int hunting = 0;
    for (auto* s : sharks) {
        hunting += s->Target.get() == &limb ? 1 : 0;
    }
    EXPECT_EQ(hunting, 1);
    EXPECT_NE(limb.getComponent<game::SharkID>(), nullptr);
}

TEST_F(WaterTest, ABiteSendsTheSharkAwayForFiveAndAHalfRealSeconds) {
    auto& s = engine_.createObject("Shark").addComponent<game::SharkMovement>();
    s.MinX = -20;
    s.MaxX = 20;
    s.MaxY = 7;
    frames(1);
    s.Bitten();
    EXPECT_FALSE(s.CanFinding);
    // Slow motion tells the two clocks apart: after 5.6 real seconds a scaled timer would have
    // reached just 1.68 s. The checks at 5.4 and 5.6 s close in on the 5.5 s limit from both
    // sides.
    engine_.time().setTimeScale(0.3f);
    seconds(5.4);
    EXPECT_FALSE(s.CanFinding);
    seconds(0.2);
    EXPECT_TRUE(s.CanFinding);
}

}  // namespace
