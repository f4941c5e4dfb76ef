#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
struct AsyncOperation;
class Engine;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace game {

// The loading screen: loads the scene named by "CurrentLevel" with its activation held back,
// fills the bar over at least half a second of game time but never ahead of the load, and
// activates the scene once both are done. The name comes from the preference store, so only a
// scene this screen may open is accepted; anything else falls back to the first level.
class UILoading final : public engine::Component {
    RAGDRIVE_TYPE(UILoading, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr const char* kFallbackScene = "LV0";

    std::string NameLevel;
    bool isLoading = false;
    engine::Ref<engine::UISlider> slider;
    engine::Ref<engine::UIImage> fillImage;    // a filled image standing for the bar, when set
    engine::Ref<engine::UIText> percentLabel;  // "NN%" beside the bar, when set

    void start() override;

    // The bar's value, also when no slider is set.
    float barValue() const { return bar_; }
    // The running load (null before start or when nothing could be loaded).
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

    // Whether the loading screen may open `scene`: a scene of the build list other than itself.
    static bool mayOpen(engine::Engine& engine, const std::string& scene);

private:
    engine::Routine loadRoutine();
    void showBar(float value);

    std::shared_ptr<engine::AsyncOperation> operation_;
    float bar_ = 0.0f;
};

}  // namespace game
