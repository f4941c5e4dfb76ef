/*
 * Scene files in a scratch folder each carry an AudioSource that names a music track. One test
 * switches through the scenes and follows the sound manager's current track and its record of
 * starts. The other runs the asset check, without switching to a scene, and expects the absent
 * clip to be reported against the scene that names it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio_test_support.hpp"
#include "engine/assets/resources.hpp"
#include "engine/assets/validate.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"

namespace {

using engine::SoundRecord;

// The stream is a temporary that closes at the end of its statement, so the file is complete when
// this returns.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. "menu"
// becomes the clip path "Sounds/menu".
std::string musicScene(const std::string& clip) {
    return R"({"format": 1, "objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "fields": {"clip": "Sounds/)" +
           clip + R"(", "music": true, "loop": true, "volume": 0.5}}]}]})";
}

// Scenes bring their own music through data; a switch cross-fades to the next scene's track.
TEST(SceneMusic, EachSceneStartsItsTrackFromItsData) {
    audio_test::TempDir dir;
    // Each track is 1 s long, and the scenes set it to loop so that it does not run out during the
    // test.
    audio_test::writeTone(dir.path() / "Resources/Sounds/menu.wav", 44100, 44100, 1);
    audio_test::writeTone(dir.path() / "Resources/Sounds/level.wav", 44100, 44100, 1);
    writeText(dir.path() / "Scenes/build.json",
              R"({"format": 1, "scenes": ["Menu", "Level", "Level2", "Quiet"]})");
    writeText(dir.path() / "Scenes/Menu.json", musicScene("menu"));
    writeText(dir.path() / "Scenes/Level.json", musicScene("level"));
    writeText(dir.path() / "Scenes/Level2.json", musicScene("level"));
    writeText(dir.path() / "Scenes/Quiet.json", R"({"format": 1, "objects": [{"name": "Empty"}]})");

    engine::EngineConfig cfg;
    cfg.assetRoot = dir.path();
    engine::Engine e(cfg);
    engine::SoundManager& sounds = engine::SoundManager::install(e);
    e.resources().attach();

    e.scenes().switchNow("Menu");
    e.frame();
    EXPECT_EQ(sounds.musicClip(), "menu");
    e.scenes().switchNow("Level");
    // Sixty frames are 1 s, enough for the 0.5 s cross-fade from the menu track to finish.
    for (int i = 0; i < 60; ++i) {
        e.frame();
    }
    EXPECT_EQ(sounds.musicClip(), "level");
    // The next level names the same track: it plays on without starting over.
    e.scenes().switchNow("Level2");
    e.frame();
    EXPECT_EQ(sounds.musicClip(), "level");
    // A scene without music goes quiet.
    e.scenes().switchNow("Quiet");
    e.frame();
    EXPECT_FALSE(sounds.musicPlaying());

    // Four scenes give two starts: Level2 keeps the running track, so it adds no record, and Quiet
    // has none to start.
    ASSERT_EQ(sounds.played().size(), 2u);
    EXPECT_EQ(sounds.played()[0].clip, "menu");
    EXPECT_EQ(sounds.played()[1].clip, "level");
    EXPECT_EQ(sounds.played()[1].kind, SoundRecord::Kind::music);
}

// Checking the data catches a scene that names a clip with no WAV file.
TEST(SceneMusic, ValidationNamesAMissingClip) {
    audio_test::TempDir dir;
    audio_test::writeTone(dir.path() / "Resources/Sounds/menu.wav", 441, 44100, 1);
    writeText(dir.path() / "Scenes/build.json", R"({"format": 1, "scenes": ["Menu", "Broken"]})");
    writeText(dir.path() / "Scenes/Menu.json", musicScene("menu"));
    // The scene is well formed; its one fault is that Sounds/gone has no file. The exact count
    // below also shows that Menu passes.
    writeText(dir.path() / "Scenes/Broken.json", musicScene("gone"));

    engine::EngineConfig cfg;
    cfg.assetRoot = dir.path();
    engine::Engine e(cfg);
    engine::SoundManager::install(e);
    std::vector<engine::DataError> problems = engine::checkAssets(e.resources());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file(), "Scenes/Broken.json");
    EXPECT_NE(problems[0].message().find("Sounds/gone"), std::string::npos) << problems[0].what();
}

}  // namespace
