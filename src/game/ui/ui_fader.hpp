#pragma once

#include <vector>

#include "engine/scene/ref.hpp"
#include "engine/time/coroutine.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "game/core/singlenton_component.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// One fade request: every interface renderer below `fadeGroupRoot` (but the exceptions) goes
// from `startAlpha` to `endAlpha` over `fadeTime` seconds. Weak handles, so a request kept
// after its panel died reads as empty rather than dangling.
struct FadeSettings {
    engine::Ref<engine::GameObject> fadeGroupRoot;
    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
    float fadeTime = 0.0f;
    std::vector<engine::Ref<engine::UIGraphic>> fadeExceptions;
    bool activateRoot = false;    // the panel stays active at the end
    bool ignoreTimeScale = true;  // real time: panels still fade while the game is paused
};

// The one fader of the game. Its fades run on its own object, so a fade finishes even when
// whoever asked for it is gone; renderers destroyed meanwhile are skipped.
class UIFader final : public SinglentonComponent<UIFader> {
    RAGDRIVE_TYPE(UIFader, SinglentonComponent<UIFader>)

public:
    static void reflect(engine::TypeBuilder& t);

    static constexpr float standartFadeInTime = 0.2f;
    static constexpr float standartFadeOutTime = 0.3f;

    bool canFade = true;
    std::vector<engine::Coroutine> fadingCoroutines;

    // Starts a fade (ignored while `canFade` is off).
    void Fade(const FadeSettings& settings);
    // Stops every running fade where it is.
    void StopFade();

private:
    engine::Routine fadeRoutine(FadeSettings settings);
};

// The standard panel fade of every screen: in (true) activates `target` and takes it from 0 to 1
// over standartFadeInTime; out takes it from 1 to 0 over standartFadeOutTime and deactivates it.
// Real time. A null target is ignored.
void fadePanel(engine::Engine& engine, bool inOrOut, engine::GameObject* target);

}  // namespace game
