#pragma once
// An engine set up as the game runs it, with the game's build list, headless at 60 frames a
// second, and helpers to build small panels of images.

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "support/game_engine_test.hpp"
#include "support/log_capture.hpp"

namespace fader_test {

using test_support::kFrame;
using test_support::LogCapture;

class GameEngineTest : public test_support::GameEngineTest {
protected:
    GameEngineTest()
        : test_support::GameEngineTest(test_support::Attach::kResources,
                                       test_support::kGameBuildList) {}

    engine::UIImage& image(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& go =
            engine_.createObject(name, parent ? &parent->transform() : nullptr);
        return go.addComponent<engine::UIImage>();
    }
};

}  // namespace fader_test
