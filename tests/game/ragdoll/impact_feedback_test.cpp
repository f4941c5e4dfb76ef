/*
 * Feeds contacts of a chosen speed straight into a limb's collision handler and checks the
 * feedback that comes back: which clips start, whether slow motion runs, and how many fractures
 * are counted. The rig's base class has already loaded the scene when the sound manager is
 * installed. The fixture then waits out the quiet period and only afterwards switches to gameplay,
 * so contacts during the wait cannot count or block a limb.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/run/slowmotion_manager.hpp"
#include "ragdoll_rig.hpp"

namespace {

using ragdoll_test::RagdollTest;

class ImpactFeedbackTest : public RagdollTest {
protected:
    ImpactFeedbackTest()
        : sound(engine::SoundManager::install(engine_, {engine::SoundOutput::none})) {
        s = stickman();
        ground = &box("Ground", {0.0f, -1.0f}, {40.0f, 1.0f}, ragdoll_test::kGroundLayer);
        // Every clip of the effects manager stays quiet for the first 1.5 s of a scene.
        seconds(1.6);
        play();
    }
    // Clips heard, after letting any start delay pass.
    std::vector<std::string> heard() {
        frames(2);
        std::vector<std::string> out;
        for (auto& r : sound.played()) {
            out.push_back(r.clip);
        }
        return out;
    }
    // A match at position 0 only, so "scream_" accepts any clip of that family whatever its
    // ending.
    static bool has(const std::vector<std::string>& clips, const std::string& prefix) {
        return std::any_of(clips.begin(), clips.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    void hit(float speed) { s.limb(s.thigh).onCollisionEnter(contact(*s.thigh, *ground, speed)); }

    engine::SoundManager& sound;
    ragdoll_test::Stickman s;
    engine::GameObject* ground = nullptr;
};

TEST_F(ImpactFeedbackTest, SoftBumpIsQuiet) {
    hit(2.0f);  // d = 3 x 5 x 2 = 30 < 0.3 x 150
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(game::SlowmotionManager::instance(engine_)->playing());
}

TEST_F(ImpactFeedbackTest, HardHitScreamsAndSlowsTime) {
    hit(60.0f);  // D = 300 > 250
    const auto clips = heard();
    EXPECT_TRUE(has(clips, "scream_"));
    EXPECT_TRUE(has(clips, "impact_1"));
    EXPECT_TRUE(game::SlowmotionManager::instance(engine_)->playing());
    EXPECT_EQ(fractures(), 1);
}

// The blood preference must not gate slow motion, so it is turned off before the hit.
TEST_F(ImpactFeedbackTest, SlowMotionEvenWithBloodOff) {
    engine_.prefs().setInt("blood-enabled", 0);
    hit(60.0f);
    EXPECT_TRUE(game::SlowmotionManager::instance(engine_)->playing());
}

TEST_F(ImpactFeedbackTest, ScreamsAreThrottled) {
    hit(60.0f);
    // A second limb is used because one limb blocks its own repeats. With two limbs, a single
    // scream can only come from the throttle.
    s.limb(s.root).onCollisionEnter(contact(*s.root, *ground, 60.0f));
    const auto clips = heard();
    EXPECT_EQ(std::count_if(clips.begin(), clips.end(),
                            [](const std::string& c) { return c.rfind("scream_", 0) == 0; }),
              1);
}

}  // namespace
