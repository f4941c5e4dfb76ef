/*
 * Runs particle systems and checks how many particles exist, how they move and look, and when a
 * system counts as finished. Most tests set up a silent, inactive system, add the one feature
 * under test and then activate it, since activation starts playback. Time comes from engine frames
 * through the module, or straight from advance and simulate when a test needs its own step. Very
 * long lifetimes turn the particle count into a total of everything emitted. The last tests cover
 * the module's drawing, its late installation and repeatable randomness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/particles/particle_system.hpp"

namespace {

using engine::Color;
using engine::ColorKey;
using engine::Engine;
using engine::GameObject;
using engine::ParticleBurst;
using engine::ParticleQuad;
using engine::ParticleShape;
using engine::ParticleSystem;
using engine::Vec2;

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() { e.addModule(std::make_unique<engine::ParticleModule>(e)); }

    // A system that emits only what a test asks for.
    ParticleSystem& quietSystem(const char* name = "fx", engine::Transform* parent = nullptr) {
        // The object is made inactive before the component is added, so no playback can begin with
        // default settings. A test finishes its setup and then activates it.
        GameObject& g = e.createObject(name, parent);
        g.setActive(false);
        auto& ps = g.addComponent<ParticleSystem>();
        ps.setEmissionRate(0.0f);
        ps.setStartSpeed(0.0f);
        ps.setLifetime({1, 1});
        ps.setShape(ParticleShape::point, 0.0f, 0.0f);
        return ps;
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) {
            e.frame();
        }
    }

    Engine e;
};

TEST_F(ParticleTest, DiesAfterItsLastParticle) {
    ParticleSystem& ps = quietSystem();
    ps.setDuration(0.5f, false);
    ps.setLifetime({0.5f, 1.5f});
    // A burst holds its start time, particles per cycle, number of cycles and the gap between
    // cycles: here eight particles once, at time 0.
    ps.setBursts({ParticleBurst{0.0f, 8, 1, 0.0f}});
    ps.gameObject().setActive(true);  // plays on activation
    ps.advance(0.01f);
    ASSERT_EQ(ps.particleCount(), 8);
    float longest = 0.0f;
    for (auto& p : ps.particles()) {
        // The time left is the lifetime minus the age already gained in the first step, so the
        // largest of these marks the system's last moment.
        longest = std::max(longest, p.lifetime - p.age);
    }
    // Stops 0.01 s before the last death, when one particle remains, and the next step of 0.02
    // carries it past. No lifetime is below 0.5 s, so the duration of 0.5 s has run out by then as
    // well.
    ps.advance(longest - 0.01f);
    EXPECT_TRUE(ps.isAlive());
    EXPECT_EQ(ps.particleCount(), 1);
    ps.advance(0.02f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, LoopingSystemStaysAliveAndStopLetsParticlesFinish) {
    ParticleSystem& ps = quietSystem();
    ps.setDuration(1.0f, true);
    ps.gameObject().setActive(true);
    seconds(3.0f);
    // Nothing is emitted in these three seconds, so it is the looping alone that keeps the system
    // alive.
    EXPECT_TRUE(ps.isAlive());
    ps.emit(3);
    ps.stop();
    EXPECT_TRUE(ps.isAlive());
    EXPECT_FALSE(ps.isEmitting());
    // The three particles live for one second; the extra tenth makes sure they are gone.
    seconds(1.1f);
    EXPECT_FALSE(ps.isAlive());
}

struct BurstCase {
    bool looping;
    float seconds;
    int expected;
};
void PrintTo(const BurstCase& c, std::ostream* os) {
    *os << (c.looping ? "looping" : "once") << " over " << c.seconds << " s";
}

class Bursts : public ParticleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Bursts, CountEveryCycleOfEveryLoop) {
    ParticleSystem& ps = quietSystem();
    ps.setLifetime({100, 100});
    ps.setDuration(1.0f, GetParam().looping);
    // One full loop gives 10 * 3 + 1 = 31 particles: one at 0, then ten each at 0.2, 0.3 and 0.4.
    ps.setBursts({ParticleBurst{0.2f, 10, 3, 0.1f}, ParticleBurst{0.0f, 1, 1, 0.0f}});
    ps.gameObject().setActive(true);
    seconds(GetParam().seconds);
    EXPECT_EQ(ps.particleCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cycles, Bursts,
                         ::testing::Values(BurstCase{false, 0.1f, 1},    // the one at 0
                                           BurstCase{false, 0.25f, 11},  // first cycle at 0.2
                                           BurstCase{false, 0.5f, 31},
                                           BurstCase{false, 3.0f, 31},   // no loops
                                           BurstCase{true, 2.5f, 93}));  // 31 + 31 + 1 + 30

TEST_F(ParticleTest, LongStepStillCountsEveryLoop) {
    ParticleSystem& ps = quietSystem();
    ps.setLifetime({100, 100});
    ps.setDuration(1.0f, true);
    ps.setBursts({ParticleBurst{0.5f, 2, 1, 0.0f}});
    ps.gameObject().setActive(true);
    // A single step spans several loops and must fire the burst in each one it crosses: four times
    // two particles.
    ps.advance(3.75f);  // 0.5, 1.5, 2.5, 3.5
    EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleTest, RateEmitsEvenlyAndRespectsTheCap) {
    ParticleSystem& ps = quietSystem();
    ps.setLifetime({100, 100});
    ps.setEmissionRate(10.0f);
    ps.gameObject().setActive(true);
    seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.setMaxParticles(12);
    seconds(1.0f);
    // The second second would bring the total to 20, but the cap lets just two more in.
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleTest, IsAliveLooksAtChildren) {
    ParticleSystem& parent = quietSystem("parent");
    ParticleSystem& child = quietSystem("child", &parent.transform());
    // Neither system may play by itself, because a playing system would count as alive even
    // without particles.
    parent.setPlayOnAwake(false);
    child.setPlayOnAwake(false);
    parent.gameObject().setActive(true);
    child.gameObject().setActive(true);
    child.emit(1);
    EXPECT_TRUE(parent.isAlive());
    // Passing false asks about the parent alone, which has no particle of its own.
    EXPECT_FALSE(parent.isAlive(false));
    // Clearing the parent must reach the child too, since the one particle belongs to the child.
    parent.clear();
    EXPECT_FALSE(parent.isAlive());
}

TEST_F(ParticleTest, DeactivationClearsAndReactivationPlaysAgain) {
    ParticleSystem& ps = quietSystem();
    ps.setBursts({ParticleBurst{0.0f, 4, 1, 0.0f}});
    ps.gameObject().setActive(true);
    seconds(0.1f);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.gameObject().setActive(false);
    // Deactivating removes the particles at once, with no frame in between. The later count of 4
    // instead of 8 shows that the burst fired afresh and nothing was left over.
    EXPECT_EQ(ps.particleCount(), 0);
    ps.gameObject().setActive(true);
    seconds(0.1f);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleTest, SimulateAdvancesInRealTimeWhileTheGameIsStopped) {
    ParticleSystem& ps = quietSystem();
    ps.setLifetime({100, 100});
    ps.setEmissionRate(10.0f);
    ps.gameObject().setActive(true);
    e.time().setTimeScale(0.0f);
    seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);  // scaled time stood still
    for (int i = 0; i < 60; ++i) {
        e.frame();
        // The frame itself adds no scaled time, so these 60 steps of real time are the sole source
        // of the ten particles.
        ps.simulate(e.time().unscaledDeltaTime(), true, false);
    }
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.isPaused());
    e.time().setTimeScale(1.0f);
    seconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 10);  // paused until played
    ps.play();
    seconds(0.5f);
    // Playing goes on from where the system stood: ten particles are kept and half a second at 10
    // per second adds five.
    EXPECT_EQ(ps.particleCount(), 15);
}

TEST_F(ParticleTest, UnscaledSystemRunsThroughTheModule) {
    ParticleSystem& ps = quietSystem();
    ps.setLifetime({100, 100});
    ps.setEmissionRate(10.0f);
    ps.setUseUnscaledTime(true);
    ps.gameObject().setActive(true);
    e.time().setTimeScale(0.0f);
    seconds(1.0f);
    // Unlike with simulate, no call from the test is needed: the module's own frames must use real
    // time for this system.
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleTest, GravityColourAndSizeOverLife) {
    ParticleSystem& ps = quietSystem();
    ps.setPlayOnAwake(false);
    ps.setLifetime({2, 2});
    ps.setGravityModifier(1.0f);
    ps.setStartSize(3.0f);
    // Both ends of the colour range are equal, so no random choice can change the expected result.
    ps.setStartColors(Color{1, 0.5f, 1, 1}, Color{1, 0.5f, 1, 1});
    ps.setColorOverLifetime({ColorKey{0.0f, Color{1, 1, 1, 1}}, ColorKey{1.0f, Color{1, 1, 1, 0}}});
    ps.gameObject().setActive(true);
    ps.emit(1);
    ps.advance(1.0f);
    ASSERT_EQ(ps.particleCount(), 1);
    // One second of full gravity from rest gives a speed of 9.81 downwards.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f, 1e-4f);
    std::vector<ParticleQuad> quads;
    ps.writeQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    // The particle is 1 s into a life of 2 s, so alpha is halfway between 1 and 0. The colour over
    // life multiplies the start colour: green is 0.5 * 1.
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(quads[0].color.g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(quads[0].size, 3.0f);
}

TEST_F(ParticleTest, ConeTurnedByMinusNinetyOnXEmitsUpwards) {
    ParticleSystem& ps = quietSystem();
    ps.setPlayOnAwake(false);
    ps.setShape(ParticleShape::cone, 0.0f, 30.0f);
    ps.setStartSpeed(5.0f);
    // The rotation is set before emitting because a particle gets its direction at birth.
    ps.gameObject().transform().setEulerAngles({-90, 0, 0});
    ps.gameObject().setActive(true);
    ps.emit(50);
    for (auto& p : ps.particles()) {
        EXPECT_GT(p.velocity.y, 0.0f);
        // A cone of 30 degrees around the upward axis limits sideways speed to tan(30) times the
        // upward speed; the small addition absorbs rounding.
        EXPECT_LE(std::abs(p.velocity.x),
                  std::tan(30.0f * engine::kDeg2Rad) * p.velocity.y + 1e-4f);
    }
}

TEST_F(ParticleTest, CircleBirthsInsideTheRadiusFlyingOutwards) {
    ParticleSystem& ps = quietSystem();
    ps.setPlayOnAwake(false);
    ps.setShape(ParticleShape::circle, 2.0f, 0.0f);
    ps.setStartSpeed(1.0f);
    // In world space particle positions include the object's own, so the centre at (10, 0) must be
    // subtracted to get the offset.
    ps.setSimulationSpace(engine::SimulationSpace::world);
    ps.gameObject().transform().setPosition({10, 0, 0});
    ps.gameObject().setActive(true);
    ps.emit(50);
    for (auto& p : ps.particles()) {
        Vec2 off = p.position - Vec2{10, 0};
        EXPECT_LE(off.length(), 2.0f + 1e-4f);
        // A particle born almost at the centre has no clear outward direction, so its velocity is
        // not tested.
        if (off.length() > 1e-3f) {
            EXPECT_GT(Vec2::dot(off, p.velocity), 0.0f);
        }
    }
}

// Records what the renderer would be asked to draw.
class RecordingDrawer : public engine::ParticleDrawer {
public:
    // The sprite name is copied into a string and the quads are merely counted, so nothing here
    // depends on the batch after the call.
    void drawParticles(const engine::ParticleDrawBatch& b) override {
        sprites.emplace_back(b.sprite);
        counts.push_back(b.quads.size());
    }
    std::vector<std::string> sprites;
    std::vector<size_t> counts;
};

TEST_F(ParticleTest, ModuleHandsOnlySystemsWithParticlesToTheDrawer) {
    ParticleSystem& a = quietSystem("a");
    ParticleSystem& b = quietSystem("b");
    a.gameObject().setActive(true);
    b.gameObject().setActive(true);
    a.emit(3);
    RecordingDrawer drawer;
    e.module<engine::ParticleModule>()->drawAll(drawer);
    // A single entry of 3 shows that the empty system b was skipped and not passed on as a batch
    // of zero.
    ASSERT_EQ(drawer.counts, (std::vector<size_t>{3}));
    EXPECT_EQ(drawer.sprites[0], a.sprite());
}

TEST(ParticleModuleInstall, SystemsMadeBeforeTheModuleStillRun) {
    Engine e;
    GameObject& g = e.createObject("fx");
    // The system exists before there is a module to run it, so the install has to find it;
    // otherwise the count would stay at 0.
    auto& ps = g.addComponent<ParticleSystem>();
    ps.setLifetime({100, 100});
    ps.setEmissionRate(10.0f);
    engine::ParticleModule::install(e);
    engine::ParticleModule::install(e);  // once only: a second module would double the rate
    for (int i = 0; i < 60; ++i) {
        e.frame();
    }
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST(ParticleDeterminism, SameSeedSameParticles) {
    // Builds a fresh engine for each run, so the seed is the only thing that differs, and returns
    // the x positions of all particles after one second.
    auto run = [](uint32_t seed) {
        engine::EngineConfig cfg;
        cfg.seed = seed;
        Engine e(cfg);
        e.addModule(std::make_unique<engine::ParticleModule>(e));
        GameObject& g = e.createObject("fx");
        auto& ps = g.addComponent<ParticleSystem>();
        ps.setShape(ParticleShape::circle, 1.0f, 0.0f);
        ps.setStartSpeed({1, 4});
        ps.setEmissionRate(30.0f);
        for (int i = 0; i < 60; ++i) {
            e.frame();
        }
        std::vector<ParticleQuad> quads;
        ps.writeQuads(quads);
        std::vector<float> xs;
        for (auto& q : quads) {
            xs.push_back(q.position.x);
        }
        return xs;
    };
    // Equal vectors need the same number of particles in the same order at identical positions, so
    // one additional random draw would show.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
