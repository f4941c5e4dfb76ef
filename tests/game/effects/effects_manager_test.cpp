/*
 * Tests sound playback through EffectsManager and the pools that hand out particle effects and
 * take them back. A sound request can be turned down by the clock, the sound setting or an unknown
 * name; otherwise the clip is read on first need and a pooled SoundPlayerInstance plays it until
 * its lifetime is over. Several tests slow the time scale on purpose, because the delay between
 * repeats runs on scaled time while the return to a pool runs on real time. One fixture builds its
 * own asset folder to include a clip that cannot be read.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/simple_pool.hpp"
#include "game/core/storage_local.hpp"
#include "game/effects/effects_manager.hpp"
#include "game/effects/pooled_particle.hpp"
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using game::EffectsManager;
using game::SoundPlayerInstance;

class EffectsManagerTest : public test_support::GameEngineTest {
protected:
    EffectsManager& fx() { return *EffectsManager::instance(engine_); }
    int heard(const std::string& clip) {
        // Steps one frame before reading the played list, so a call also moves the game clock on.
        frames(1);
        int n = 0;
        for (auto& r : engine_.module<engine::SoundManager>()->played()) {
            n += r.clip == clip ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EffectsManagerTest, KnowsEveryClipOfTheSoundsFolderAndReadsEachAtItsFirstPlay) {
    EXPECT_TRUE(fx().hasClip("explosion"));
    EXPECT_TRUE(fx().hasClip("scream_0"));
    EXPECT_FLOAT_EQ(fx().lastPlayed("bone-crack"), EffectsManager::kFirstPlayTime);
    EXPECT_FALSE(fx().hasClip("no-money")) << "the file is called no_money";
    // A known clip has an entry from the start, but its pointer stays null until the first play;
    // at() would throw for a name that is not listed.
    EXPECT_EQ(fx().sounds.at("explosion"), nullptr) << "nothing read before it is needed";
    // Gets past the opening second, during which each request is refused.
    seconds(1.6);
    ASSERT_NE(fx().PlaySoundOnce("explosion"), nullptr);
    ASSERT_NE(fx().sounds.at("explosion"), nullptr);
    EXPECT_GT(fx().sounds.at("explosion")->length(), 0.0);
    // Playing one clip must not load the others.
    EXPECT_EQ(fx().sounds.at("scream_0"), nullptr);
}

TEST_F(EffectsManagerTest, NothingPlaysInTheFirstSecondAndAClipRestsForItsDelay) {
    EXPECT_EQ(fx().PlaySoundOnce("explosion", {}, 0.0f), nullptr) << "time 0 is before 1";
    seconds(1.6);
    // Fifty requests within half a second play once.
    int played = 0;
    for (int i = 0; i < 50; ++i) {
        played += fx().PlaySoundOnce("scream_0", {}, 0.5f) ? 1 : 0;
        // Only odd rounds step a frame, so the 50 requests span 25 frames. At 60 frames a second
        // that is about 0.42 s, still inside the 0.5 s delay.
        frames(i % 2);
    }
    EXPECT_EQ(played, 1);
    EXPECT_EQ(heard("scream_0"), 1);
    seconds(0.55);
    EXPECT_NE(fx().PlaySoundOnce("scream_0", {}, 0.5f), nullptr) << "after the delay";
    // Each clip is held back on its own.
    EXPECT_NE(fx().PlaySoundOnce("scream_2", {}, 0.5f), nullptr);
}

TEST_F(EffectsManagerTest, TheDelayIsMeasuredInScaledTime) {
    seconds(1.6);
    ASSERT_NE(fx().PlaySoundOnce("impact_3", {}, 0.5f), nullptr);
    // At quarter speed the 1.5 real seconds below are three times the delay while scaled time is
    // still short of it, so a null result can only come from scaled timing.
    engine_.time().setTimeScale(0.25f);
    seconds(1.5);  // 0.375 s scaled
    EXPECT_EQ(fx().PlaySoundOnce("impact_3", {}, 0.5f), nullptr);
    seconds(0.6);  // 0.525 s scaled
    EXPECT_NE(fx().PlaySoundOnce("impact_3", {}, 0.5f), nullptr);
}

TEST_F(EffectsManagerTest, SoundOffUnknownClipsAndTheMenuSceneGiveNothing) {
    // Waits out the opening second so that the null results below come from the name or the
    // setting and not from the clock.
    seconds(1.6);
    EXPECT_EQ(fx().PlaySoundOnce("no-such-clip"), nullptr);
    // Switched off only after the unknown name was tried, so that each refusal has a single cause.
    game::StorageLocal::instance(engine_)->set_sound(false);
    EXPECT_EQ(fx().PlaySoundOnce("explosion"), nullptr);
    EXPECT_EQ(fx().PlaySoundLoop("jeep"), nullptr);
    EXPECT_EQ(heard("explosion"), 0);
}

TEST_F(EffectsManagerTest, APlayerReturnsToThePoolAfterItsClipAtItsPitch) {
    seconds(1.6);
    const auto clip = fx().clip("scream_0");
    ASSERT_NE(clip, nullptr);
    const float life = SoundPlayerInstance::lifetimeOf(clip->length(), 0.6f);
    // A lower pitch stretches the clip, and half a second is added on top: a 1 s clip at 0.6 lives
    // 1.667 + 0.5, about 2.17 s.
    EXPECT_NEAR(life, clip->length() / 0.6 + 0.5, 1e-4);
    // Without the floor of 0.01 this would divide by zero; with it a 1 s clip gives 100.5 s.
    EXPECT_NEAR(SoundPlayerInstance::lifetimeOf(1.0, 0.0f), 1.0 / 0.01 + 0.5, 1e-3)
        << "a pitch of 0 is held at the engine's floor";
    SoundPlayerInstance* player = fx().PlaySoundOnce("scream_0", {1.0f, 0.6f}, 0.5f);
    ASSERT_NE(player, nullptr);
    engine::Ref<SoundPlayerInstance> ref(*player);
    engine_.time().setTimeScale(0.3f);  // real time decides, not scaled
    // The two waits bracket the lifetime, ending 0.1 s before and 0.1 s after it. At a scale of
    // 0.3 a scaled timer would be far from done at the second check.
    seconds(life - 0.1);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->gameObject().activeSelf());
    seconds(0.2);
    EXPECT_FALSE(ref->gameObject().activeSelf()) << "pushed back";
    // The next sound reuses it.
    engine_.time().setTimeScale(1.0f);
    // Comparing addresses proves that the same player was handed out again, for another clip,
    // rather than a new one made.
    EXPECT_EQ(fx().PlaySoundOnce("explosion"), ref.get());
}

TEST_F(EffectsManagerTest, RandomClipsComeFromTheirTables) {
    // The names are drawn at random, so many draws are needed to reach most of each table.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(fx().hasClip(fx().GetPlayerRandomScreamSoundName()));
        const std::string impact = fx().GetPlayerRandomImpactSoundName();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(impact.rfind("impact_", 0), 0u) << impact;
    }
}

// The shipped assets with a sounds folder of two good clips and one that cannot be read.
class BrokenClipTest : public ::testing::Test {
protected:
    BrokenClipTest() : engine_(config()) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        engine_.resources().attach();
    }
    // Mirrors the shipped asset root with symlinks. Resources has to be a real folder here, not a
    // link, so that its Sounds folder can be replaced without touching the shipped one.
    engine::EngineConfig config() {
        namespace fs = std::filesystem;
        const fs::path shipped = RAGDRIVE_ASSET_DIR;
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Resources") {
                fs::create_directory_symlink(entry.path(), root_.path() / entry.path().filename());
            }
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Resources")) {
            if (entry.path().filename() != "Sounds") {
                // Repeating this for each entry is harmless, since an existing folder is not an
                // error.
                fs::create_directories(root_.path() / "Resources");
                fs::create_symlink(entry.path(),
                                   root_.path() / "Resources" / entry.path().filename());
            }
        }
        // Comes before the links below because it also brings the Sounds folder into being, and a
        // symlink cannot be made in a folder that does not exist.
        root_.write("Resources/Sounds/broken.wav", "RIFF not really a wave");
        for (const char* name : {"explosion.wav", "scream_0.wav"}) {
            fs::create_symlink(shipped / "Resources/Sounds" / name,
                               root_.path() / "Resources/Sounds" / name);
        }
        engine::EngineConfig c;
        c.assetRoot = root_.path().string();
        return c;
    }
    void seconds(double s) {
        // Counts in frames of 1/60 s and drops any part frame: 1.6 s becomes 96 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0); ++i) {
            engine_.frame();
        }
    }
    EffectsManager& fx() { return *EffectsManager::instance(engine_); }

    // Must stay declared before engine_: members are built in this order, and config() fills this
    // folder while engine_ is being constructed. It also means that the engine is gone before the
    // folder is.
    test_support::TempDir root_;
    engine::Engine engine_;
};

TEST_F(BrokenClipTest, AClipThatCannotBeReadIsLoggedOnceAndTheOthersStillPlay) {
    test_support::LogCapture log;
    // The name is known although the file is bad, because nothing has tried to read it yet.
    ASSERT_TRUE(fx().hasClip("broken"));
    ASSERT_TRUE(fx().hasClip("explosion"));
    seconds(1.6);
    EXPECT_EQ(fx().PlaySoundOnce("broken"), nullptr);
    // The failed read removes the name, so the two later requests end at the lookup and add no
    // further log line.
    EXPECT_FALSE(fx().hasClip("broken")) << "forgotten";
    EXPECT_EQ(fx().PlaySoundOnce("broken"), nullptr);
    EXPECT_EQ(fx().PlaySoundLoop("broken"), nullptr);
    EXPECT_NE(fx().PlaySoundOnce("explosion"), nullptr);
    EXPECT_NE(fx().PlaySoundLoop("scream_0"), nullptr);
    int logged = 0;
    for (const std::string& line : log.lines()) {
        logged += line.find("broken") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 1);
}

// Handed-out effects come back to the simple pool when their particles die, so a level can be
// played over and over without running out.
class PooledEffectsTest : public test_support::GameEngineTest {
protected:
    game::SimplePool& pool() {
        if (!pool_) {
            auto& p = engine_.createObject("pool").addComponent<game::SimplePool>();
            p.objectPrefabs = {engine::AssetRef<engine::Prefab>(
                engine_.resources().load<engine::Prefab>("Prefabs/Effects/Blood"))};
            // Pairs by position with objectPrefabs, giving Blood a buffer of 2. Both lists are
            // filled before the frame below, so the component starts with them in place.
            p.amountToBuffer = {2};
            frames(1);
            pool_ = &p;
        }
        return *pool_;
    }
    engine::Ref<game::SimplePool> pool_;
};

TEST_F(PooledEffectsTest, EffectsReturnWhenTheirParticlesDieAndNeverRunOut) {
    game::SimplePool& p = pool();
    ASSERT_EQ(p.buffered("Blood"), 2);
    // Twenty rounds of two make 40 hand-outs from a buffer of two, which works only if each round
    // gives both back.
    for (int round = 0; round < 20; ++round) {
        engine::GameObject* a = p.GetObjectForType("Blood", true);
        engine::GameObject* b = p.GetObjectForType("Blood", true);
        ASSERT_NE(a, nullptr) << round;
        ASSERT_NE(b, nullptr) << round;
        // With true as the second argument an empty buffer yields null instead of a new object.
        EXPECT_EQ(p.GetObjectForType("Blood", true), nullptr) << "the buffer is out for now";
        EXPECT_EQ(p.outstanding(), 2);
        seconds(1.5);  // the longest drop lives 1 s
        EXPECT_EQ(p.buffered("Blood"), 2) << round;
        EXPECT_EQ(p.outstanding(), 0);
        EXPECT_FALSE(a->activeSelf());
    }
}

TEST_F(PooledEffectsTest, AHandedOutEffectSurvivesASceneChange) {
    game::SimplePool& p = pool();
    engine::Ref<engine::GameObject> a(p.GetObjectForType("Blood", true));
    ASSERT_TRUE(a);
    engine_.scenes().loadScene("LV0");
    frames(2);
    EXPECT_TRUE(a) << "kept under the persistent pool";
    seconds(1.5);
    // The count is two again only if the effect that lived through the scene change also found its
    // way back.
    EXPECT_EQ(p.buffered("Blood"), 2);
}

TEST_F(PooledEffectsTest, PooledParticleGoesBackAfterItsRealDelay) {
    auto& stage = engine_.createObject("Dust");
    stage.addComponent<engine::ParticleSystem>();
    auto& particle = stage.addComponent<game::DustParticle>();
    frames(1);
    engine_.time().setTimeScale(0.2f);
    // At a scale of 0.2 a scaled timer would need five times the delay, so going inactive just
    // after it proves real time.
    seconds(particle.destroyDelay - 0.1);
    EXPECT_TRUE(stage.activeSelf());
    seconds(0.2);
    EXPECT_FALSE(stage.activeSelf()) << "pushed to the stage pool on real time";
    particle.SetupParticle({1, 2, 0}, engine::Quat::identity(), 0.5f);
    // Measured against originalSize, the size before scaling: an argument of 0.5 gives 1.25 times
    // that.
    EXPECT_FLOAT_EQ(particle.ps.front()->startSize().x, particle.originalSize.x * 1.25f);
}

}  // namespace
