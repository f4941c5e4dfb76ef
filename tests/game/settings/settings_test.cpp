// The settings screen: what it stores outlives the engine, a rebound key drives the next run,
// and bad stored values read as the defaults with a log line.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "game/core/core_state.hpp"
#include "game/run/game_manager.hpp"
#include "game/settings/game_settings.hpp"
#include "game/settings/key_bindings.hpp"
#include "game/settings/ui_settings.hpp"
#include "support/asset_config.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using game::settings::Action;

// One start of the game on a store file that outlives it.
class Launch {
public:
    // The engine keeps its preferences in the file at `prefs`, so a second Launch on the same path
    // reads what the first one stored. Core start and data attachment run on the engine in this
    // order; an attachment error is reported with EXPECT, so construction goes on and the test
    // still shows it.
    explicit Launch(const std::filesystem::path& prefs) : engine_(config(prefs)) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        std::string err = app::attachData(engine_);
        EXPECT_TRUE(err.empty()) << err;
        engine_.scenes().registerScene("Loading", [](engine::Engine&) {});
        // Writes the 20 keys CameraCenimatic_3 to CameraCenimatic_22 before a test can open a
        // scene, so each scene starts with them already stored as 1.
        for (int index = 3; index <= 22; ++index) {
            engine_.prefs().setInt("CameraCenimatic_" + std::to_string(index), 1);
        }
    }
    void open(const std::string& scene) {
        engine_.scenes().switchNow(scene);
        frames(3);
        // ASSERT leaves only this helper, not the test that called it: on a failure the consent
        // panel is not answered, and the test carries on with its next line.
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        // A first launch's consent panel covers the start screen until it is answered.
        if (click("YesButon")) {
            frames(1);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    // Runs a frame whether or not something was hit, so the caller sees the state after the click
    // has taken effect. False means that nothing of that name could be clicked, which `open` uses
    // to tell whether the consent panel is there.
    bool click(const std::string& name) {
        bool hit = engine::UiSystem::of(engine_).clickByName(name);
        frames(1);
        return hit;
    }
    // Press and release each get a frame of their own, so code that looks at the input once a
    // frame sees the button go down and then come up.
    void tap(const std::string& button) {
        engine_.input().press(button);
        frames(1);
        engine_.input().release(button);
        frames(1);
    }
    // Tests ask for the screen while the settings are still closed, so the search must find the
    // component in that state too.
    game::settings::UISettings* screen() {
        return engine_.findObjectOfType<game::settings::UISettings>(true);
    }
    engine::Engine& engine() { return engine_; }

private:
    // Static because it runs in the constructor's initialiser list, before `engine_` exists.
    static engine::EngineConfig config(const std::filesystem::path& prefs) {
        engine::EngineConfig c = test_support::assetConfig();
        c.prefsFile = prefs;
        return c;
    }
    engine::Engine engine_;
};

// The directory belongs to the fixture, which GoogleTest builds anew for each test. Stored values
// therefore pass between the launches of one test but not from one test to the next.
class SettingsTest : public ::testing::Test {
protected:
    test_support::TempDir dir_{"ragdrive-settings"};
    std::filesystem::path prefs() const { return dir_ / "prefs.db"; }
};

TEST_F(SettingsTest, TheStartScreenOpensItAndEscapeClosesOnlyIt) {
    Launch game(prefs());
    game.open("MainGamePlay");
    ASSERT_NE(game.screen(), nullptr);
    EXPECT_FALSE(game::settings::UISettings::isOpen(game.engine()));
    ASSERT_TRUE(game.click("BtnSettings"));
    EXPECT_TRUE(game::settings::UISettings::isOpen(game.engine()));
    game.tap("key:Escape");
    EXPECT_FALSE(game::settings::UISettings::isOpen(game.engine()));
    engine::GameObject* quit = nullptr;
    // Goes over the whole object list without regard to active state, since the panel is expected
    // to exist but be inactive. If several live objects had the name, the last would be checked.
    for (auto& o : game.engine().objects()) {
        if (o->alive() && o->name() == "QuitPanel") {
            quit = o.get();
        }
    }
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->activeSelf()) << "Escape over the settings asked to quit too";
}

// Uses three launches on one store: the first rebinds the key through the screen, and the other
// two each drive with one key, so the binding can reach them only through the file.
TEST_F(SettingsTest, AReboundGasKeyDrivesTheNextRunAndTheOldKeyNoLonger) {
    {
        Launch game(prefs());
        game.open("MainGamePlay");
        ASSERT_TRUE(game.click("BtnSettings"));
        // After this click the screen waits for a key, and the next one tapped becomes the
        // binding. `waitingFor` is empty again once the key has been taken.
        ASSERT_TRUE(game.click("BtnKeyGas"));
        EXPECT_EQ(game.screen()->waitingFor(), Action::gas);
        game.tap("key:G");
        EXPECT_FALSE(game.screen()->waitingFor());
        EXPECT_EQ(game.screen()->txtKeyGas->text, "G");
        ASSERT_TRUE(game.click("BtnSettingsDone"));
    }
    // Starts the game afresh, holds `key` down for 150 frames and returns how far the car moved
    // along x. GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a
    // missing manager or car is handled with a plain return of 0.
    auto drive = [&](const std::string& key) {
        Launch game(prefs());
        game.open("LV0");
        auto* gm = game::GameManager::InstanceIfExist(game.engine());
        EXPECT_NE(gm, nullptr);
        if (!gm || !gm->Car) {
            return 0.0f;
        }
        float x0 = gm->Car->transform().position().x;
        game.engine().input().press(key);
        game.frames(150);
        return gm->Car->transform().position().x - x0;
    };
    EXPECT_GT(drive("key:G"), 1.0f);
    // The bound is 0.1 rather than 0, which leaves room for a car that shifts slightly without
    // gas.
    EXPECT_LT(drive("key:Right"), 0.1f);
}

// Gas starts on Right and aim on Up. Giving Up to gas hands Right to aim, so no two controls share
// a key and none is left without one.
TEST_F(SettingsTest, RebindingToATakenKeySwapsTheTwoControls) {
    Launch game(prefs());
    auto& keys = game::settings::KeyBindings::of(game.engine());
    ASSERT_TRUE(keys.rebind(Action::gas, "Up"));
    EXPECT_EQ(keys.key(Action::gas), "Up");
    EXPECT_EQ(keys.key(Action::aim), "Right");
    // A refused key returns false and changes nothing: brake keeps Space.
    EXPECT_FALSE(keys.rebind(Action::brake, "F13"));
    EXPECT_EQ(keys.key(Action::brake), "Space");
}

TEST_F(SettingsTest, VolumesBloodAndFlagsSurviveARestart) {
    {
        // The inner scope destroys this engine before the next Launch opens the same store file.
        Launch game(prefs());
        game.open("MainGamePlay");
        ASSERT_TRUE(game.click("BtnSettings"));
        game.screen()->musicSlider->setValue(0.25f);
        game.screen()->effectsSlider->setValue(0.5f);
        game.screen()->bloodToggle->setIsOn(false);
        game.screen()->ghostToggle->setIsOn(false);
        auto* sounds = game.engine().module<engine::SoundManager>();
        ASSERT_NE(sounds, nullptr);
        EXPECT_FLOAT_EQ(sounds->musicVolume(), 0.25f);  // at once
        EXPECT_FLOAT_EQ(sounds->effectsVolume(), 0.5f);
    }
    Launch game(prefs());
    game.open("MainGamePlay");
    auto* sounds = game.engine().module<engine::SoundManager>();
    EXPECT_FLOAT_EQ(sounds->musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sounds->effectsVolume(), 0.5f);
    // The fallback passed here is 1, so a value that was never stored would read as 1 and fail the
    // check.
    EXPECT_EQ(game.engine().prefs().getInt("blood-enabled", 1), 0);
    EXPECT_EQ(game.engine().prefs().getInt("ghost-enabled", 1), 0);
    ASSERT_TRUE(game.click("BtnSettings"));
    EXPECT_FLOAT_EQ(game.screen()->musicSlider->value(), 0.25f);
    EXPECT_FALSE(game.screen()->bloodToggle->isOn());
}

// One row of the table below. Exactly one of `f`, `i` and `s` is set, and that choice decides the
// type the value is stored with; `logged` is the text the log must contain.
struct BadValue {
    const char* key;
    std::optional<float> f;
    std::optional<int> i;
    std::optional<std::string> s;
    const char* logged;
};

TEST_F(SettingsTest, BadStoredValuesFallBackToTheDefaultWithALogLine) {
    // The volumes lie outside the accepted range and 5 is no flag value. The key-aim row holds a
    // valid key name, but Right is already the default for gas, so aim has to fall back to Up.
    const BadValue cases[] = {
        {"music-volume", 7.0f, {}, {}, "music-volume"},
        {"effects-volume", -1.0f, {}, {}, "effects-volume"},
        {"blood-enabled", {}, 5, {}, "blood-enabled"},
        {"key-gas", {}, {}, "NoSuchKey", "key-gas 'NoSuchKey'"},
        {"key-aim", {}, {}, "Right", "key-aim 'Right' already drives another control"},
        {"lang", {}, {}, "fr", "lang 'fr'"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.key);
        // Starting from an empty store leaves one bad value at a time, so a log line or a wrong
        // default can be traced to its row.
        std::filesystem::remove(prefs());
        {
            Launch seed(prefs());
            if (c.f) {
                seed.engine().prefs().setFloat(c.key, *c.f);
            } else if (c.i) {
                seed.engine().prefs().setInt(c.key, *c.i);
            } else {
                // Reached only when neither number is set, so `s` must hold a value: dereferencing
                // an empty optional is undefined.
                seed.engine().prefs().setString(c.key, *c.s);
            }
        }
        // Created after the seeding launch has ended and before the next one starts, so it catches
        // start-up messages of the launch under test and none from the seeding.
        test_support::LogCapture log;
        Launch game(prefs());
        game.open("MainGamePlay");
        engine::Engine& e = game.engine();
        // All settings are checked for each row, which also shows that one bad value does not
        // disturb the others.
        EXPECT_FLOAT_EQ(game::settings::musicVolume(e), 1.0f);
        EXPECT_FLOAT_EQ(game::settings::effectsVolume(e), 1.0f);
        EXPECT_TRUE(game::settings::flag(e, game::settings::keys::blood));
        auto& keys = game::settings::KeyBindings::of(e);
        EXPECT_EQ(keys.key(Action::gas), "Right");
        EXPECT_EQ(keys.key(Action::aim), "Up");
        EXPECT_EQ(game::settings::language(e), "zh");
        game::settings::UISettings* screen = game.screen();
        ASSERT_NE(screen, nullptr);
        screen->Open();  // reads every setting
        EXPECT_TRUE(log.contains(c.logged)) << "no log line naming " << c.logged;
    }
}

// Each Escape undoes one layer: the first pauses the run, the second closes the settings and
// leaves `pause` set, and the third resumes.
TEST_F(SettingsTest, ThePauseScreenOpensItAndTheRunIgnoresKeysMeanwhile) {
    Launch game(prefs());
    game.open("LV0");
    auto* gm = game::GameManager::InstanceIfExist(game.engine());
    ASSERT_NE(gm, nullptr);
    game.tap("key:Escape");
    ASSERT_TRUE(gm->pause);
    ASSERT_TRUE(game.click("BtnPauseSettings"));
    EXPECT_TRUE(game::settings::UISettings::isOpen(game.engine()));
    game.tap("key:Escape");  // closes the settings, not the pause
    EXPECT_TRUE(gm->pause);
    EXPECT_FALSE(game::settings::UISettings::isOpen(game.engine()));
    game.tap("key:Escape");
    EXPECT_FALSE(gm->pause);
}

}  // namespace
