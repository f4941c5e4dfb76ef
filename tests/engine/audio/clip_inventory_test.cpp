#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"

namespace {

namespace fs = std::filesystem;

struct ClipCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop = false;  // played looping: its end must run into its start without a click
};

constexpr double kMusicMin = 8.0;
constexpr double kMusicMax = 20.0;

// Every clip the game plays by name, with the length that suits what it is.
const ClipCase kClips[] = {
    {"click", 0.02, 0.4},
    {"purchase", 0.2, 1.5},
    {"no_money", 0.2, 1.5},
    {"Win", 0.5, 3.0},
    {"ArrowShoosh2", 0.2, 1.5},
    {"jeep", 0.5, 4.0, true},
    {"SportbikeMotor", 1.0, 5.0},
    {"wind01", 1.0, 6.0},
    {"Cannon+3", 0.4, 3.0},
    {"formula+1", 0.5, 3.0},
    {"explosion", 0.8, 4.0},
    {"bone-crack", 0.05, 0.8},
    {"crash", 0.3, 2.5},
    {"crash-1", 0.3, 2.5},
    {"glass", 0.2, 2.0},
    {"splash", 0.3, 2.0},
    {"impact_1", 0.05, 1.0},
    {"impact_3", 0.05, 1.0},
    {"impact_4", 0.05, 1.0},
    {"impact_5", 0.05, 1.0},
    {"scream_0", 0.4, 2.0},
    {"scream_2", 0.4, 2.0},
    {"scream_3", 0.4, 2.0},
    {"9928", 0.4, 2.0},
    {"9929", 0.4, 2.0},
    {"9930", 0.4, 2.0},
    {"9931", 0.4, 2.0},
    {"9932", 0.4, 2.0},
    {"9937", 0.4, 2.0},
    {"9938", 0.4, 2.0},
    {"9939", 0.4, 2.0},
    {"9940", 0.4, 2.0},
    {"background-music", kMusicMin, kMusicMax, true},
    {"music-menu", kMusicMin, kMusicMax, true},
    {"music-level", kMusicMin, kMusicMax, true},
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

fs::path soundsDir() {
    return fs::path(RAGDRIVE_ASSET_DIR) / "Resources" / "Sounds";
}

class ClipInventory : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipInventory, ExistsAsMono16BitAt44100WithAFittingLength) {
    const ClipCase& c = GetParam();
    const fs::path file = soundsDir() / (std::string(c.name) + ".wav");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    // Loaded the way the game asks for it: by name, through the sound manager.
    engine::EngineConfig cfg;
    cfg.assetRoot = RAGDRIVE_ASSET_DIR;
    engine::Engine e(cfg);
    auto clip = engine::SoundManager::install(e).clip(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    int peak = 0;
    for (int16_t s : clip->samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 3000) << "audible";
    if (c.loop) {
        // The jump from the last sample back to the first is no larger than the clip's own
        // ordinary steps (its 99th percentile), so the loop point is not heard.
        const auto& s = clip->samples();
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) {
            steps.push_back(std::abs(s[i] - s[i - 1]));
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, ClipInventory, ::testing::ValuesIn(kClips), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return "clip_" + n;
});

TEST(ClipInventory, AllSoundsTogetherStayModest) {
    std::uintmax_t total = 0;
    for (auto& e : fs::directory_iterator(soundsDir())) {
        total += e.is_regular_file() ? e.file_size() : 0;
    }
    EXPECT_LT(total, 15u * 1024 * 1024);
}

}  // namespace
