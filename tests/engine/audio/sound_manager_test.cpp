/*
 * A headless sound manager is driven frame by frame, and the tests read its record of starts, its
 * handles and its computed gains instead of listening to output. Requests go in through
 * playEffect, playMusic or an AudioSource; engine frames then move delays, clip ends and fades
 * along. A start is recorded when a sound begins to be heard, so waiting, muted or paused requests
 * may be alive without a record. Expected times come from counting frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio_test_support.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"

namespace {

using engine::EffectPlay;
using engine::MusicPlay;
using engine::SoundManager;
using engine::SoundRecord;

// Must match the time one engine frame advances, since the tests turn seconds into frame counts
// with it.
constexpr double kFrame = 1.0 / 60.0;

// A headless engine whose clips are made in code: "hit" (0.5 s), "loop" (1 s), "songA" and
// "songB" (4 s each).
class Sounds : public ::testing::Test {
protected:
    Sounds() : sounds_(SoundManager::install(engine_)) {
        sounds_.addClip("hit", audio_test::silence("hit", 0.5));
        sounds_.addClip("loop", audio_test::silence("loop", 1.0));
        sounds_.addClip("songA", audio_test::silence("songA", 4.0));
        sounds_.addClip("songB", audio_test::silence("songB", 4.0));
    }

    // Running the engine is enough to move the sounds along, because install made the manager one
    // of its modules.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    // Unscaled time, the clock the records use, so a start can be compared with it directly even
    // when the time scale is not 1.
    double now() const { return engine_.time().unscaledTimeExact(); }
    // Names in order of starting. It is a history: a sound stopped later stays in it, and one
    // cancelled while waiting does not appear.
    std::vector<std::string> clips() const {
        std::vector<std::string> out;
        for (const SoundRecord& r : sounds_.played()) {
            out.push_back(r.clip);
        }
        return out;
    }

    // Declaration order matters: the engine's configuration reads this folder's path, and sounds_
    // is bound to a module of the engine. Moving a member up would use another before it is
    // constructed.
    audio_test::TempDir assets_;
    engine::Engine engine_{[this] {
        engine::EngineConfig c;
        c.assetRoot = assets_.path();
        return c;
    }()};
    SoundManager& sounds_;
};

TEST_F(Sounds, InstallAddsOneModuleThatHeadlessOpensNoDevice) {
    EXPECT_EQ(&SoundManager::install(engine_), &sounds_);
    EXPECT_EQ(engine_.module<SoundManager>(), &sounds_);
    EXPECT_FALSE(sounds_.hasOutput());
}

TEST_F(Sounds, EffectStartsAtOnceAndIsRecordedAtTheCurrentUnscaledTime) {
    frames(10);
    // No frame runs between the request and the check, so an effect without delay starts inside
    // the call.
    EXPECT_NE(sounds_.playEffect("hit"), engine::kNoSound);
    ASSERT_EQ(sounds_.played().size(), 1u);
    EXPECT_DOUBLE_EQ(sounds_.played()[0].t, now());
    EXPECT_EQ(sounds_.played()[0].kind, SoundRecord::Kind::effect);
}

// The delay counts scaled time, so expectedStart is delay / timeScale: 0.5 s at half speed takes 1
// s, and 1 s at double speed takes 0.5 s.
struct DelayCase {
    const char* label;
    float timeScale;
    float delay;
    double expectedStart;  // unscaled seconds after the request
};

// Sounds already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EffectDelay : public Sounds, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(EffectDelay, StartsWhenTheScaledDelayHasPassed) {
    const DelayCase& c = GetParam();
    engine_.time().setTimeScale(c.timeScale);
    frames(3);
    const double requested = now();
    auto h = sounds_.playEffect("hit", EffectPlay{.delay = c.delay});
    EXPECT_TRUE(sounds_.isPlaying(h)) << "waiting counts as playing";
    // Rounding keeps a quotient such as 14.999 from being cut to 14 frames. 0.25 s gives 15, and
    // the effect must start on exactly that frame.
    const int due = static_cast<int>(std::lround(c.expectedStart / kFrame));
    frames(due - 1);
    EXPECT_TRUE(sounds_.played().empty()) << "one frame early";
    frames(1);
    ASSERT_EQ(sounds_.played().size(), 1u);
    EXPECT_NEAR(sounds_.played()[0].t - requested, c.expectedStart, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scaled, EffectDelay,
                         ::testing::Values(DelayCase{"normal", 1.0f, 0.5f, 0.5},
                                           DelayCase{"quarterSecond", 1.0f, 0.25f, 0.25},
                                           DelayCase{"halfSpeed", 0.5f, 0.5f, 1.0},
                                           DelayCase{"doubleSpeed", 2.0f, 1.0f, 0.5}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Sounds, DelayHoldsWhileTimeIsStopped) {
    sounds_.playEffect("hit", EffectPlay{.delay = 0.1f});
    engine_.time().setTimeScale(0.0f);
    // These 2 s of real time use up none of the 0.1 s delay. The 6 frames after the scale returns
    // to 1 are exactly that delay.
    frames(120);
    EXPECT_TRUE(sounds_.played().empty());
    engine_.time().setTimeScale(1.0f);
    frames(6);
    EXPECT_EQ(sounds_.played().size(), 1u);
}

TEST_F(Sounds, OneShotEndsAfterItsLengthAtItsPitchAndALoopGoesOn) {
    auto once = sounds_.playEffect("hit", EffectPlay{.pitch = 0.5f});  // 1 s at half pitch
    auto loop = sounds_.playEffect("loop", EffectPlay{.loop = true});
    // After 59 frames 0.98 s have passed of the 1 s the clip lasts at this pitch. Two more frames
    // reach 1.02 s, which leaves room for rounding.
    frames(59);
    EXPECT_TRUE(sounds_.isPlaying(once));
    frames(2);
    EXPECT_FALSE(sounds_.isPlaying(once));
    frames(600);
    EXPECT_TRUE(sounds_.isPlaying(loop));
    EXPECT_EQ(sounds_.effectCount(), 1u);
}

TEST_F(Sounds, StopByHandleCancelsAWaitingEffect) {
    auto a = sounds_.playEffect("hit", EffectPlay{.delay = 0.2f});
    auto b = sounds_.playEffect("loop", EffectPlay{.loop = true});
    // The effect was due after 12 frames. The 30 that follow run past that point and show it was
    // cancelled.
    sounds_.stop(a);
    sounds_.stop(engine::kNoSound);
    frames(30);
    EXPECT_FALSE(sounds_.isPlaying(a));
    EXPECT_TRUE(sounds_.isPlaying(b));
    EXPECT_EQ(clips(), std::vector<std::string>{"loop"});
    EXPECT_NE(a, b);
}

TEST_F(Sounds, StopAllEffectsKeepsTheMusic) {
    sounds_.playMusic("songA");
    sounds_.playEffect("loop", EffectPlay{.loop = true});
    sounds_.playEffect("hit", EffectPlay{.delay = 0.5f});
    sounds_.stopAllEffects();
    frames(60);
    EXPECT_EQ(sounds_.effectCount(), 0u);
    EXPECT_TRUE(sounds_.musicPlaying());
    EXPECT_EQ(sounds_.musicClip(), "songA");
    // The loop was stopped but stays in the record. The waiting hit would have been due within the
    // 60 frames and is absent.
    EXPECT_EQ(clips(), (std::vector<std::string>{"songA", "loop"}));
}

TEST_F(Sounds, UnknownClipPlaysNothingAndIsLoggedOnce) {
    engine::log::Recorder log([] { return 0.0; });
    EXPECT_EQ(sounds_.playEffect("nope"), engine::kNoSound);
    // An unknown name is refused at the request, even with a delay, so no entry is left waiting.
    EXPECT_EQ(sounds_.playEffect("nope", EffectPlay{.delay = 1.0f}), engine::kNoSound);
    EXPECT_EQ(sounds_.playMusic("nope"), engine::kNoSound);
    EXPECT_EQ(sounds_.playEffect("../escape"), engine::kNoSound);
    frames(90);
    EXPECT_TRUE(sounds_.played().empty());
    EXPECT_EQ(sounds_.effectCount(), 0u);
    int warnings = 0;
    for (auto& entry : log.entries()) {
        // Adds 1 for each entry that quotes this name. Three requests used it, yet one warning is
        // expected; the "../escape" request is not counted.
        warnings += entry.msg.find("'nope'") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(Sounds, MutedEffectsAreNotPlayedAndMusicCountsFromWhenItIsHeard) {
    sounds_.playEffect("hit", EffectPlay{.delay = 0.5f});
    sounds_.setMuted(true);
    // While muted, a new effect is refused, and one that falls due is dropped instead of being
    // held for later. Music is accepted and runs silently, and its start is recorded at the moment
    // of unmuting.
    EXPECT_EQ(sounds_.playEffect("hit"), engine::kNoSound);
    sounds_.playMusic("songA");
    frames(60);  // the waiting effect falls due while muted
    EXPECT_TRUE(sounds_.played().empty());
    EXPECT_EQ(sounds_.effectCount(), 0u);
    EXPECT_TRUE(sounds_.musicPlaying());
    sounds_.setMuted(false);
    ASSERT_EQ(clips(), std::vector<std::string>{"songA"});
    EXPECT_DOUBLE_EQ(sounds_.played()[0].t, now());
    sounds_.setMuted(true);
    sounds_.setMuted(false);
    EXPECT_EQ(sounds_.played().size(), 1u) << "music is recorded once";
}

TEST_F(Sounds, PauseAllHoldsDelaysAndPlayingEffects) {
    auto once = sounds_.playEffect("hit");  // 0.5 s
    sounds_.playEffect("loop", EffectPlay{.delay = 0.5f});
    frames(15);  // 0.25 s
    sounds_.pauseAll();
    // This effect and the loop both wait out the pause, but differently: the hit starts on the
    // first frame after resuming, while the loop still has its remaining 15 frames to go.
    sounds_.playEffect("hit");  // requested while paused: starts on resume
    frames(60);
    EXPECT_TRUE(sounds_.isPlaying(once));
    EXPECT_EQ(sounds_.played().size(), 1u);
    sounds_.resumeAll();
    const double resumed = now();
    frames(1);
    ASSERT_EQ(sounds_.played().size(), 2u);
    EXPECT_NEAR(sounds_.played()[1].t, resumed + kFrame, 1e-6);
    // With the frame above, this makes 14 of the 15 frames left, so the loop must not have started
    // yet.
    frames(13);  // the delay had 0.25 s left when paused
    EXPECT_EQ(sounds_.played().size(), 2u);
    frames(1);
    ASSERT_EQ(sounds_.played().size(), 3u);
    EXPECT_EQ(sounds_.played()[2].clip, "loop");
    // 0.25 s before the pause, 1 s paused and 0.25 s after it: the loop starts at 1.5 s, not at
    // the 0.5 s first asked for.
    EXPECT_NEAR(sounds_.played()[2].t, 0.25 + 1.0 + 0.25, 1e-6);
    EXPECT_FALSE(sounds_.isPlaying(once)) << "0.25 s played before the pause, 0.25 s after";
}

TEST_F(Sounds, MusicCrossFadesToANewTrackAndKeepsTheSameOne) {
    auto a = sounds_.playMusic("songA");
    frames(30);
    // Asking for the current track again returns its handle, even with a different volume.
    EXPECT_EQ(sounds_.playMusic("songA", MusicPlay{.volume = 0.5f}), a) << "no restart";
    auto b = sounds_.playMusic("songB");
    EXPECT_NE(a, b);
    EXPECT_EQ(sounds_.musicClip(), "songB");
    // The old track stops counting as playing as soon as another takes over, although its gain is
    // still fading, as the next test shows.
    EXPECT_FALSE(sounds_.isPlaying(a));
    EXPECT_EQ(clips(), (std::vector<std::string>{"songA", "songB"}));
    EXPECT_EQ(sounds_.played()[1].kind, SoundRecord::Kind::music);
    sounds_.stop(b);
    EXPECT_FALSE(sounds_.musicPlaying());
}

TEST_F(Sounds, CrossFadeMovesTheGainFromTheOldTrackToTheNew) {
    auto a = sounds_.playMusic("songA");
    EXPECT_FLOAT_EQ(sounds_.gainOf(a), 1.0f) << "from silence a track starts at full volume";
    auto b = sounds_.playMusic("songB", MusicPlay{.volume = 0.8f});
    EXPECT_FLOAT_EQ(sounds_.gainOf(b), 0.0f);
    // Halfway, songA is at 1 * 0.5 and songB at 0.8 * 0.5 = 0.4. The tolerance of 0.02 is smaller
    // than the change one frame makes to either gain.
    frames(15);  // half of the 0.5 s fade
    EXPECT_NEAR(sounds_.gainOf(a), 0.5f, 0.02f);
    EXPECT_NEAR(sounds_.gainOf(b), 0.4f, 0.02f);
    frames(16);
    EXPECT_FLOAT_EQ(sounds_.gainOf(a), 0.0f);
    EXPECT_FLOAT_EQ(sounds_.gainOf(b), 0.8f);
    sounds_.setMasterVolume(0.5f);
    sounds_.setMusicVolume(0.5f);
    // Track, master and music volume multiply: 0.8 * 0.5 * 0.5 = 0.2. Muting then brings the gain
    // to 0.
    EXPECT_FLOAT_EQ(sounds_.gainOf(b), 0.2f);
    sounds_.setMuted(true);
    EXPECT_FLOAT_EQ(sounds_.gainOf(b), 0.0f);
}

TEST_F(Sounds, EffectGainIsVolumeTimesEffectsAndMasterVolume) {
    sounds_.setEffectsVolume(0.1f);
    auto waiting =
        sounds_.playEffect("loop", EffectPlay{.volume = 0.5f, .delay = 1.0f, .loop = true});
    // The gain is 0.5 * 0.1 * 1 = 0.05. The waiting effect has the same volume but reports 0 until
    // it starts.
    auto now = sounds_.playEffect("loop", EffectPlay{.volume = 0.5f, .loop = true});
    EXPECT_FLOAT_EQ(sounds_.gainOf(waiting), 0.0f);
    EXPECT_FLOAT_EQ(sounds_.gainOf(now), 0.05f);
    sounds_.setMusicVolume(0.0f);
    EXPECT_FLOAT_EQ(sounds_.gainOf(now), 0.05f) << "music volume leaves effects alone";
}

TEST_F(Sounds, MusicPauseSurvivesResumeAll) {
    sounds_.playMusic("songA");
    sounds_.pauseMusic();
    sounds_.pauseAll();
    // Pausing the music and pausing everything are kept apart, so lifting the second leaves the
    // first in force.
    sounds_.resumeAll();
    EXPECT_TRUE(sounds_.musicPaused());
    frames(300);  // longer than the track: a paused track does not run out
    EXPECT_TRUE(sounds_.musicPlaying());
    sounds_.resumeMusic();
    EXPECT_FALSE(sounds_.musicPaused());
    sounds_.stopMusic();
    EXPECT_FALSE(sounds_.musicPlaying());
    // Resuming after a stop must not bring the stopped track back.
    sounds_.resumeMusic();
    EXPECT_FALSE(sounds_.musicPlaying());
}

TEST_F(Sounds, MusicStartedWhilePausedIsRecordedOnResume) {
    sounds_.pauseAll();
    sounds_.playMusic("songA");
    frames(30);
    EXPECT_TRUE(sounds_.played().empty());
    // The start is recorded inside resumeAll, with no frame in between, and at the time of
    // resuming, not of the request. An effect requested while paused waits for the next frame.
    sounds_.resumeAll();
    ASSERT_EQ(sounds_.played().size(), 1u);
    EXPECT_DOUBLE_EQ(sounds_.played()[0].t, now());
}

TEST_F(Sounds, VolumesAreClampedToZeroToOne) {
    sounds_.setMasterVolume(2.0f);
    sounds_.setEffectsVolume(-1.0f);
    // NaN compares false with any bound, so a plain min/max clamp could let it through. Here it
    // must become 0.
    sounds_.setMusicVolume(std::nanf(""));
    EXPECT_EQ(sounds_.masterVolume(), 1.0f);
    EXPECT_EQ(sounds_.effectsVolume(), 0.0f);
    EXPECT_EQ(sounds_.musicVolume(), 0.0f);
}

TEST_F(Sounds, ReportListsEveryStartInOrder) {
    sounds_.playMusic("songA");
    sounds_.playEffect("hit", EffectPlay{.delay = 0.25f});
    frames(15);
    nlohmann::json report;
    ASSERT_TRUE(engine_.reportSections().contains("sounds"));
    engine_.reportSections().at("sounds")(report);
    // JSON equality allows no tolerance and respects array order. The delay of 0.25 s is exact in
    // binary and equals the 15 frames run.
    EXPECT_EQ(report, nlohmann::json::parse(R"([
        {"t": 0.0, "clip": "songA", "kind": "music"},
        {"t": 0.25, "clip": "hit", "kind": "effect"}])"));
}

// Scene data: a music source brings its track, an effect source stops with its object.
TEST_F(Sounds, AudioSourcePlaysOnEnableAndEffectsStopWhenDisabled) {
    auto& musicObject = engine_.createObject("music");
    auto& music = musicObject.addComponent<engine::AudioSource>();
    EXPECT_FALSE(sounds_.musicPlaying()) << "no clip, nothing to play";
    music.clip = engine::AssetRef<engine::AudioClip>(sounds_.clip("songA"));
    music.music = true;
    music.loop = true;
    // The source was enabled when it was added, before it had a clip. Switching the object off and
    // on enables it again, now with its fields set.
    musicObject.setActive(false);
    musicObject.setActive(true);
    EXPECT_EQ(sounds_.musicClip(), "songA");

    auto& fx = engine_.createObject("fx");
    // Here the object is inactive before the source is added, so the clip and loop flag are in
    // place when it is first enabled.
    fx.setActive(false);
    auto& hum = fx.addComponent<engine::AudioSource>();
    hum.clip = engine::AssetRef<engine::AudioClip>(sounds_.clip("loop"));
    hum.loop = true;
    fx.setActive(true);
    EXPECT_TRUE(hum.isPlaying());
    fx.setActive(false);
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_EQ(sounds_.effectCount(), 0u);

    engine_.destroy(musicObject);
    frames(1);
    EXPECT_FALSE(sounds_.musicPlaying()) << "the track fades out with its source";
    EXPECT_EQ(clips(), (std::vector<std::string>{"songA", "loop"}));
}

TEST_F(Sounds, AFadingTrackPlayedAgainGoesOnWithoutARestart) {
    auto a = sounds_.playMusic("songA");
    sounds_.fadeOutMusic(a);
    EXPECT_FALSE(sounds_.musicPlaying());
    // Ten frames are about 0.17 s of the 0.5 s fade, so the track is still sounding and can be
    // taken up again under its old handle.
    frames(10);
    EXPECT_EQ(sounds_.playMusic("songA"), a);
    EXPECT_EQ(sounds_.musicClip(), "songA");
    auto b = sounds_.playMusic("songB");
    sounds_.fadeOutMusic(a);  // no longer the current track: nothing happens
    EXPECT_EQ(sounds_.musicClip(), "songB");
    frames(60);  // well past the fade: songA is gone for good
    EXPECT_NE(sounds_.playMusic("songA"), a);
    // songA appears twice, not three times: taking it up during its fade adds no record, while the
    // request after the fade is a new start.
    EXPECT_EQ(clips(), (std::vector<std::string>{"songA", "songB", "songA"}));
    EXPECT_FALSE(sounds_.isPlaying(b));
}

// Installing the manager is enough for the engine to find the type, and its play and stop methods,
// by name.
TEST(SoundManagerScene, AudioSourceIsAComponentTypeScenesCanName) {
    engine::Engine e;
    SoundManager::install(e);
    const engine::TypeInfo* t = e.types().find("AudioSource");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->findMethod("play"), nullptr);
    EXPECT_NE(t->findMethod("stop"), nullptr);
}

}  // namespace
