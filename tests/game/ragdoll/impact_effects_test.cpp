/*
 * Checks which particle bursts a limb collision produces, where they appear and how their number
 * is limited. The scene tests hand a made-up contact to a limb and count the live particles by
 * effect name, so the whole path from hit to burst is covered. The remaining tests call the
 * effects object directly for its per-limb interval, its pool of copies and a missing template.
 * Bursts depend on the game state, so the fixture starts a run before any hit.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/ragdoll/impact_effects.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

// Hard limb contacts on the ground, with the shipped effect templates.
class ImpactEffectsTest : public RagdollTest {
protected:
    ImpactEffectsTest() {
        engine::SoundManager::install(engine_, {engine::SoundOutput::none});
        engine::ParticleModule::install(engine_);
        s = stickman();
        ground = &box("Ground", {0.0f, -1.0f}, {40.0f, 1.0f}, ragdoll_test::kGroundLayer);
        // One frame lets the new objects start before the run begins; a test that needs another
        // state changes it afterwards.
        frames(1);
        play();
    }
    // Calls the collision handler directly, so the impact speed is exactly the one given and does
    // not depend on a simulated fall.
    void hit(engine::GameObject& limb, float speed) {
        s.limb(&limb).onCollisionEnter(contact(limb, *ground, speed));
    }
    // Live copies of the effect `name` and their particles.
    int shown(const std::string& name) {
        int particles = 0;
        for (auto* system : engine_.findObjectsOfType<engine::ParticleSystem>()) {
            const engine::GameObject* root = &system->gameObject();
            // An effect may nest several particle systems, so each one is traced up to its topmost
            // object and counted under that name. Matching only the start of the name also accepts
            // copies that carry a suffix.
            while (root->transform().parent()) {
                root = &root->transform().parent()->gameObject();
            }
            if (root->name().rfind(name, 0) == 0) {
                particles += system->particleCount();
            }
        }
        return particles;
    }

    ragdoll_test::Stickman s;
    engine::GameObject* ground = nullptr;
};

// One hit and the bursts expected from it. At speed 60, D is 300 and passes the blood limit of
// 250, so blood takes the place of dust; with blood turned off the same hit shows dust again.
struct HitCase {
    const char* name;
    float speed;
    int bloodEnabled;
    bool blood, dust, flash;
};

class ImpactEffectsTableTest : public ImpactEffectsTest,
                               public ::testing::WithParamInterface<HitCase> {};

TEST_P(ImpactEffectsTableTest, BurstsMatchTheHit) {
    const HitCase& c = GetParam();
    engine_.prefs().setInt("blood-enabled", c.bloodEnabled);
    hit(*s.thigh, c.speed);
    frames(1);
    EXPECT_EQ(shown("Blood") > 0, c.blood);
    EXPECT_EQ(shown("Dust-0") > 0, c.dust);
    EXPECT_EQ(shown("Flash") > 0, c.flash);
}

// D = 5 x speed; T = 150, so a burst needs 3D > 90 (speed > 6), a fracture D > 150 (speed > 30)
// and blood D > 250 (speed > 50).
INSTANTIATE_TEST_SUITE_P(Hits, ImpactEffectsTableTest,
                         ::testing::Values(HitCase{"Soft", 4.0f, 1, false, false, false},
                                           HitCase{"Bump", 10.0f, 1, false, true, false},
                                           HitCase{"Fracture", 40.0f, 1, false, true, true},
                                           HitCase{"Hard", 60.0f, 1, true, false, true},
                                           HitCase{"HardNoBlood", 60.0f, 0, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImpactEffectsTest, BurstSitsAtTheContact) {
    hit(*s.thigh, 60.0f);
    frames(1);
    const engine::Vec3 point = s.thigh->transform().position();
    // Without this flag the test would pass when no flash appears at all, since the loop would
    // then check nothing.
    bool found = false;
    for (auto* system : engine_.findObjectsOfType<engine::ParticleSystem>()) {
        if (system->gameObject().name().rfind("Flash", 0) == 0) {
            const engine::Vec3 at = system->transform().position();
            EXPECT_NEAR(at.x, point.x, 1.0f);
            EXPECT_NEAR(at.y, point.y, 1.0f);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ImpactEffectsTest, NoBurstsBeforeTheRun) {
    // The fixture has already started the run, so the state is put back; the same hit at speed 60
    // shows blood and a flash during play.
    gm().setgameState(game::GameState::before_gameplay);
    hit(*s.thigh, 60.0f);
    frames(1);
    EXPECT_EQ(shown("Blood") + shown("Dust-0") + shown("Flash"), 0);
}

// Limbs are told apart by address, so plain integers are enough here, and the time is passed in
// instead of read from a clock.
TEST(ImpactEffectsLimits, OneBurstPerLimbPerInterval) {
    game::ImpactEffects fx;
    int a = 0, b = 0;
    EXPECT_TRUE(fx.allowLimb(&a, 1.0f));
    EXPECT_FALSE(fx.allowLimb(&a, 1.0f + game::ImpactEffects::kLimbInterval * 0.5f));
    EXPECT_TRUE(fx.allowLimb(&b, 1.1f));  // another limb is not held back
    // The interval runs from the last allowed burst. Had the refused try at half an interval
    // restarted it, only 0.51 of an interval would have passed and this call would fail.
    EXPECT_TRUE(fx.allowLimb(&a, 1.0f + game::ImpactEffects::kLimbInterval * 1.01f));
}

TEST_F(ImpactEffectsTest, CopiesAreReusedAndCapped) {
    game::ImpactEffects fx;
    // Three times the cap is requested at once. Each call must still return a copy, so beyond the
    // cap the existing ones are taken over instead of the request being refused.
    for (int i = 0; i < 3 * game::ImpactEffects::kMaxCopies; ++i) {
        ASSERT_NE(fx.spawn(engine_, "Dust-0", {float(i), 0.0f}, 0.0f), nullptr);
    }
    EXPECT_EQ(fx.copies("Dust-0"), game::ImpactEffects::kMaxCopies);
    // Once a burst has played its copy serves the next one.
    seconds(game::ImpactEffects::kBurstLifetime + 0.2);
    fx.spawn(engine_, "Dust-0", {0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(fx.copies("Dust-0"), game::ImpactEffects::kMaxCopies);
    EXPECT_GT(shown("Dust-0"), 0);
}

TEST_F(ImpactEffectsTest, MissingTemplateSpawnsNothing) {
    game::ImpactEffects fx;
    EXPECT_EQ(fx.spawn(engine_, "NoSuchEffect", {0.0f, 0.0f}, 0.0f), nullptr);
    // The failed lookup must not leave an entry behind that would count towards the copies.
    EXPECT_EQ(fx.copies("NoSuchEffect"), 0);
}

}  // namespace
