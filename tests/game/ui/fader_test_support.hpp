#pragma once
// An engine set up as the game runs it (types, interface, core), headless at 60 frames a second,
// with helpers to build small panels of images.

#include <string>

#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/core_state.hpp"

namespace fader_test {

inline engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    return c;
}

inline constexpr double kFrame = 1.0 / 60.0;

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

class GameEngineTest : public ::testing::Test {
protected:
    GameEngineTest() : engine_(config()) {
        app::setUpEngine(engine_);
        game::startCore(engine_);
        engine_.resources().attach();
        engine_.scenes().setBuildList(
            {"MainGamePlay", "Loading", "SelectMap", "LV0", "LV1", "LV2"});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame();
        }
    }
    // Whole frames covering `s` seconds of real time.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::UIImage& image(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& go =
            engine_.createObject(name, parent ? &parent->transform() : nullptr);
        return go.addComponent<engine::UIImage>();
    }

    engine::Engine engine_;
};

}  // namespace fader_test
