/*
 * Tones written as WAV files into a scratch folder are loaded back as clips of 16-bit samples. The
 * first tests call AudioClip::load directly to check layout, clamping and the errors for bad
 * files. The last goes through an engine's resources, where a clip is known by its path under
 * Resources without the extension.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio_test_support.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"
#include "engine/engine.hpp"

namespace {

using audio_test::TempDir;
using audio_test::writeTone;
using engine::AudioClip;
using engine::DataError;

// Frames count sample positions per channel, so length is frames / rate whatever the channel
// count: 66150 frames at 44100 Hz last 1.5 s. The format is the subtype that writeTone combines
// with the WAV container flag.
struct LayoutCase {
    const char* label;
    int frames;
    int rate;
    int channels;
    int format;
};

class ClipLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ClipLayout, ReadsLengthRateAndChannels) {
    const LayoutCase& c = GetParam();
    TempDir dir;
    auto file = dir.path() / "tone.wav";
    writeTone(file, c.frames, c.rate, c.channels, c.format);
    auto clip = AudioClip::load(file, "tone.wav");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->frames(), c.frames);
    // Samples of all channels share one vector, so 22050 stereo frames give 44100 samples while
    // the length stays 1 s.
    EXPECT_EQ(clip->samples().size(), static_cast<size_t>(c.frames) * c.channels);
    EXPECT_NEAR(clip->length(), static_cast<double>(c.frames) / c.rate, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Wav, ClipLayout,
    ::testing::Values(LayoutCase{"mono16", 44100 * 3 / 2, 44100, 1, SF_FORMAT_PCM_16},
                      LayoutCase{"stereo16", 22050, 22050, 2, SF_FORMAT_PCM_16},
                      LayoutCase{"monoFloat", 4800, 48000, 1, SF_FORMAT_FLOAT},
                      LayoutCase{"stereoFloat", 1000, 8000, 2, SF_FORMAT_FLOAT}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, FloatSamplesBecome16BitAndOverloadsClamp) {
    TempDir dir;
    auto file = dir.path() / "loud.wav";
    // 1.5 x full scale: wrapping instead of clamping would flip the sign of the peaks.
    writeTone(file, 200, 8000, 1, SF_FORMAT_FLOAT, 1.5f);
    auto clip = AudioClip::load(file, "loud.wav");
    int16_t lo = 0;
    int16_t hi = 0;
    for (int16_t s : clip->samples()) {
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    // Sample 4 of the tone is 1.5 * sin(2 * pi * 440 * 4 / 8000), about 1.47 times full scale.
    // Clamped it is 32767; wrapped it would land near -17000.
    EXPECT_EQ(hi, 32767);
    // Both -32767 and -32768 pass, so the test does not fix which of them negative full scale maps
    // to.
    EXPECT_LE(lo, -32767);
    // The first quarter period of the sine rises: no sample may have wrapped negative.
    EXPECT_GT(clip->samples()[4], 0);
}

TEST(AudioClip, BadFilesNameTheFile) {
    TempDir dir;
    auto pcm24 = dir.path() / "deep.wav";
    writeTone(pcm24, 100, 8000, 1, SF_FORMAT_PCM_24);
    auto junk = dir.path() / "junk.wav";
    {
        // The inner scope closes the stream, so the text is on disk before the file is loaded.
        std::ofstream out(junk);
        out << "not a sound";
    }
    // The cases are an unsupported sample depth, content that is no sound and a file that does not
    // exist. Each label differs from the real path, which shows that the error carries the label.
    for (auto [file, label] : {std::pair{pcm24, "Resources/Sounds/deep.wav"},
                               std::pair{junk, "Resources/Sounds/junk.wav"},
                               std::pair{dir.path() / "none.wav", "Resources/Sounds/none.wav"}}) {
        try {
            AudioClip::load(file, label);
            // Without this, a load that wrongly succeeded would let the test pass.
            ADD_FAILURE() << label << " loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), label);
        }
    }
}

TEST(AudioClip, ResourcesLoadCheckAndListClipsBySoundPath) {
    TempDir dir;
    writeTone(dir.path() / "Resources/Sounds/jeep.wav", 441, 44100, 1);
    writeTone(dir.path() / "Resources/Sounds/Sub/click.wav", 100, 44100, 1);
    engine::EngineConfig cfg;
    cfg.assetRoot = dir.path();
    engine::Engine e(cfg);
    // No sound manager is installed here, so the clip loader is added by hand before clips are
    // asked for.
    engine::addAudioClipLoader(e.resources());

    EXPECT_TRUE(e.resources().exists(AudioClip::staticType(), engine::soundPath("jeep")));
    EXPECT_FALSE(e.resources().exists(AudioClip::staticType(), engine::soundPath("crash")));
    auto clip = e.resources().load<AudioClip>("Sounds/jeep");
    EXPECT_EQ(clip->name(), "jeep");
    EXPECT_NEAR(clip->length(), 0.01, 1e-9);
    EXPECT_EQ(e.resources().load<AudioClip>("Sounds/jeep"), clip) << "one path, one clip";
    EXPECT_THROW(e.resources().load<AudioClip>("Sounds/crash"), DataError);

    auto all = e.resources().loadAll<AudioClip>("Sounds");
    ASSERT_EQ(all.size(), 2u);
    // The list is sorted by path in byte order, so the capital S of Sub comes before the j of
    // jeep.
    EXPECT_EQ(all[0]->path(), "Sounds/Sub/click");
    EXPECT_EQ(all[1]->path(), "Sounds/jeep");
    // Passing false leaves out subfolders, which drops Sub/click.
    EXPECT_EQ(e.resources().loadAll<AudioClip>("Sounds", false).size(), 1u);
}

}  // namespace
