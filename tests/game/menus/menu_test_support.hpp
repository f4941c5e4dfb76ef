#pragma once
// An engine over the shipped data with the game set up as the app does, the loading screen
// replaced by an empty scene so that a transition stops right after it, and helpers to find
// widgets and press them by name.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/core_state.hpp"

namespace menu_test {

inline engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    return c;
}

class LogCapture {
public:
    LogCapture() : recorder_([] { return 0.0; }) {}
    bool contains(const std::string& part) const {
        for (auto& e : recorder_.entries()) {
            if (e.msg.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    engine::log::Recorder recorder_;
};

class MenuTest : public ::testing::Test {
protected:
    MenuTest() : engine_(config()) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        const std::string err = app::attachData(engine_);
        EXPECT_TRUE(err.empty()) << err;
        engine_.scenes().registerScene("Loading", [](engine::Engine&) {});
    }

    void open(const std::string& scene) {
        engine_.scenes().switchNow(scene);
        frames(3);
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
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

    engine::Engine engine_;
};

}  // namespace menu_test
