#pragma once
// An engine over the shipped data with the game set up as the app does, the loading screen
// replaced by an empty scene so that a transition stops right after it, and helpers to find
// widgets and press them by name.

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"

namespace menu_test {

using test_support::LogCapture;

class MenuTest : public test_support::GameEngineTest {
protected:
    MenuTest() : GameEngineTest(test_support::Attach::kAppData) {
        engine_.scenes().registerScene("Loading", [](engine::Engine&) {});
    }

    void open(const std::string& scene) {
        engine_.scenes().switchNow(scene);
        frames(3);
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    }
    bool click(const std::string& name) { return engine::UiSystem::of(engine_).clickByName(name); }
    // Runs frames until `scene` is active, at most two seconds.
    bool reach(const std::string& scene) {
        for (int i = 0; i < 120 && engine_.scenes().activeSceneName() != scene; ++i) {
            engine_.frame();
        }
        return engine_.scenes().activeSceneName() == scene;
    }
    // The first live object of that name, active or not; null when there is none.
    engine::GameObject* named(const std::string& name) {
        for (auto& o : engine_.objects()) {
            if (o->alive() && o->name() == name) {
                return o.get();
            }
        }
        return nullptr;
    }
    std::string textOf(const std::string& name) {
        engine::GameObject* o = named(name);
        engine::UIText* t = o ? o->getComponent<engine::UIText>() : nullptr;
        return t ? t->text : "<no label " + name + ">";
    }
    bool shown(const std::string& name) {
        engine::GameObject* o = named(name);
        return o && o->activeSelf();
    }
    std::string currentLevel() { return engine_.prefs().getString("CurrentLevel", ""); }
};

}  // namespace menu_test
