#include <gtest/gtest.h>
#include <stdlib.h>

#include "audio_test_support.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"

namespace {

using engine::EffectPlay;
using engine::SoundManager;

// The same bookkeeping runs through a real OpenAL context on OpenAL Soft's null backend.
class OpenAlNull : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Read once, when OpenAL first initialises in this process.
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
};

TEST_F(OpenAlNull, PlaysStopsAndRecordsLikeHeadless) {
    engine::Engine e;
    engine::SoundOptions options;
    options.output = engine::SoundOutput::nullDevice;
    SoundManager sounds(e, options);
    ASSERT_TRUE(sounds.hasOutput());
    sounds.addClip("hit", audio_test::silence("hit", 0.2));
    sounds.addClip("song", audio_test::silence("song", 2.0));

    sounds.playMusic("song");
    auto hit = sounds.playEffect("hit", EffectPlay{.volume = 0.5f, .pitch = 1.5f});
    auto loop = sounds.playEffect("hit", EffectPlay{.loop = true});
    sounds.setMuted(true);
    sounds.pauseAll();
    sounds.resumeAll();
    sounds.setMuted(false);
    sounds.stop(loop);
    for (int i = 0; i < 30; ++i) {
        e.frame();
        sounds.afterLateUpdate();
    }
    EXPECT_FALSE(sounds.isPlaying(hit));
    EXPECT_FALSE(sounds.isPlaying(loop));
    EXPECT_TRUE(sounds.musicPlaying());
    ASSERT_EQ(sounds.played().size(), 3u);

    // Many more voices than the source pool holds: the extra ones are still kept track of.
    for (int i = 0; i < 100; ++i) {
        sounds.playEffect("hit", EffectPlay{.loop = true});
    }
    EXPECT_EQ(sounds.effectCount(), 100u);
    sounds.stopAllEffects();
    EXPECT_EQ(sounds.effectCount(), 0u);
    EXPECT_EQ(sounds.playEffect("hit"), 104u) << "handles are not reused";
}

}  // namespace
