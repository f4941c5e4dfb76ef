/*
 * Chooses the scene to open, loads it in the background and drives the progress display until the
 * scene may be activated. The start step settles the time scale and the scene name first, because
 * the coroutine it then launches reads both. That coroutine redraws the bar once a frame and keeps
 * the load in operation_, which stays readable from outside.
 */
#include "game/ui/ui_loading.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/slowmotion_manager.hpp"

namespace game {
namespace {

constexpr const char* kLoadingScene = "Loading";
// An asynchronous load reports 0.9 when it is ready and waits for activation.
constexpr float kLoadReady = 0.9f;
// The bar's own clock runs out in 1 / 2 s of game time.
constexpr float kBarSpeed = 2.0f;

}  // namespace

void UILoading::reflect(engine::TypeBuilder& b) {
    b.field("NameLevel", &UILoading::NameLevel)
        .field("slider", &UILoading::slider)
        .field("fillImage", &UILoading::fillImage)
        .field("percentLabel", &UILoading::percentLabel);
}

bool UILoading::mayOpen(engine::Engine& engine, const std::string& scene) {
    // A negative build index means the scene is not in the build list. The loading scene is
    // refused because it would only read the same stored name and load itself again.
    return scene != kLoadingScene && engine.scenes().buildIndexOf(scene) >= 0;
}

void UILoading::start() {
    // A pause or a slow motion left behind by the previous scene must not freeze the bar.
    if (auto* slowmotion = SlowmotionManager::InstanceIfExist(engine())) {
        slowmotion->StopSlowmotion();
    }
    setTimeScaleAndStep(engine(), 1.0f);

    StorageLocal* storage = StorageLocal::instance(engine());
    // Any name set on the field beforehand is replaced here.
    NameLevel = storage ? storage->GetCurrentLevel() : std::string(kFallbackScene);
    if (!mayOpen(engine(), NameLevel)) {
        engine::log::warn("Loading: \"" + NameLevel +
                          "\" is not a scene the loading screen opens; loading " + kFallbackScene +
                          " instead");
        NameLevel = kFallbackScene;
    }
    showBar(0.0f);
    startCoroutine(loadRoutine());
}

void UILoading::showBar(float value) {
    bar_ = value;
    if (engine::UISlider* s = slider.get()) {
        s->setNormalizedValue(value);
    }
    if (engine::UIImage* fill = fillImage.get()) {
        fill->fillAmount = value;
    }
    if (engine::UIText* label = percentLabel.get()) {
        // The small addition keeps rounding noise from costing a percent: 49.99995 reads as 50,
        // not 49.
        label->text = std::to_string(static_cast<int>(std::floor(value * 100.0f + 0.0001f))) + "%";
    }
}

engine::Routine UILoading::loadRoutine() {
    operation_ = engine().scenes().loadSceneAsync(NameLevel);
    if (!operation_) {
        engine::log::error("Loading: scene \"" + NameLevel + "\" could not be loaded");
        co_return;
    }
    // Set before the first wait, so the scene cannot take over while the bar is still filling.
    operation_->allowSceneActivation = false;
    float timer = 1.0f;
    while (!(timer <= 0.0f && operation_->progress >= kLoadReady)) {
        isLoading = true;
        timer = std::clamp(timer - kBarSpeed * engine().time().deltaTime(), 0.0f, 1.0f);
        float progress = std::clamp(operation_->progress / kLoadReady, 0.0f, 1.0f);
        // The slower of the two leads: with the load at 0.45 and the timer at 0.2, the choice is
        // between 0.5 and 0.8, so the bar shows 50%.
        showBar(std::min(progress, 1.0f - timer));
        co_await engine::nextFrame();
    }
    operation_->allowSceneActivation = true;
}

}  // namespace game
