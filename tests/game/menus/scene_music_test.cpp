// Each screen plays its own music, the sound setting silences it, and the finish screen has its
// jingle.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_manager.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_start_scene.hpp"
#include "game/run/gui_manager.hpp"
#include "game/run/race_stats.hpp"
#include "game/menus/menu_test_support.hpp"

namespace {

using Kind = engine::SoundRecord::Kind;

class SceneMusicTest : public menu_test::MenuTest {
protected:
    engine::SoundManager& sounds() { return *engine_.module<engine::SoundManager>(); }
    // Counts over the whole record of played sounds, which these tests do not clear, so a clip
    // started on two visits counts twice. The kind is compared too, to keep music and effects
    // apart.
    int heard(const std::string& clip, Kind kind) {
        const auto& played = sounds().played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& r) {
            return r.clip == clip && r.kind == kind;
        }));
    }
    // As the app starts: the stored sound setting before the first scene.
    void startWithSound(bool on) {
        // The setting is both stored, for code that reads it later, and applied to the engine at
        // once. Call this before the first open, or the first track starts under the wrong
        // setting.
        game::StorageLocal::instance(engine_)->set_sound(on);
        game::applySoundFlag(engine_, on);
    }
};

struct ScreenMusic {
    const char* scene;
    const char* clip;
};

TEST_F(SceneMusicTest, EachScreenPlaysItsMusicOnceAndStopsTheLastOne) {
    startWithSound(true);
    // The map screen comes twice, to show that returning to a scene starts its music again.
    const ScreenMusic screens[] = {{"MainGamePlay", "music-menu"},
                                   {"SelectMap", "background-music"},
                                   {"LV0", "music-level"},
                                   {"SelectMap", "background-music"}};
    int mapVisits = 0;
    for (const ScreenMusic& s : screens) {
        SCOPED_TRACE(s.scene);
        open(s.scene);
        seconds(1.0);  // the last track has faded out
        mapVisits += std::string(s.scene) == "SelectMap" ? 1 : 0;
        EXPECT_EQ(sounds().musicClip(), s.clip);
        EXPECT_FALSE(sounds().musicPaused());
        // The record keeps earlier visits, so the second visit to the map screen expects 2 plays
        // while the other scenes expect 1.
        EXPECT_EQ(heard(s.clip, Kind::music), std::string(s.scene) == "SelectMap" ? mapVisits : 1);
    }
}

TEST_F(SceneMusicTest, TheSoundSettingSilencesTheMusicUntilTurnedOn) {
    startWithSound(false);
    open("MainGamePlay");
    // A muted scene still chooses its clip but records no play. That is why switching the sound on
    // can start the right track without opening the scene again.
    EXPECT_EQ(sounds().musicClip(), "music-menu");
    EXPECT_TRUE(sounds().played().empty());
    ASSERT_TRUE(click("BtnSound"));
    frames(1);
    EXPECT_TRUE(game::StorageLocal::instance(engine_)->_sound());
    EXPECT_EQ(heard("music-menu", Kind::music), 1);
    // Switches the sound off again before the next scene opens, so the new scene's track must not
    // be recorded as played.
    ASSERT_TRUE(click("BtnSound"));
    open("SelectMap");
    EXPECT_EQ(heard("background-music", Kind::music), 0);
}

TEST_F(SceneMusicTest, TheFinishScreenStopsTheRunAndPlaysItsJingle) {
    startWithSound(true);
    open("LV0");
    // Puts a running effect in place for the finish screen to stop. If it survived, the effect
    // count below would be 2 instead of 1.
    sounds().playEffect("jeep", {0.5f, 0.5f, 0.0f, true});
    game::GUIManager* gui = game::GUIManager::Instance(engine_);
    ASSERT_NE(gui, nullptr);
    gui->ShowRaceStats(game::RaceStats{});
    frames(1);
    EXPECT_FALSE(sounds().musicPlaying());
    EXPECT_FALSE(sounds().allPaused());
    EXPECT_EQ(sounds().effectCount(), 1u);  // the jingle, not the engine loop
    EXPECT_EQ(heard(game::GUIManager::kFinishClip, Kind::effect), 1);
}

}  // namespace
