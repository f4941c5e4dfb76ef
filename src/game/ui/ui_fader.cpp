#include "game/ui/ui_fader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace game {
namespace {

using Renderers = std::vector<engine::Ref<engine::UIGraphic>>;

// The interface renderers of the active elements below `root` (itself included), but the
// exceptions.
Renderers collectRenderers(const engine::GameObject& root, const Renderers& exceptions) {
    Renderers out;
    for (engine::UIGraphic* g : root.getComponentsInChildren<engine::UIGraphic>(false)) {
        if (std::none_of(exceptions.begin(), exceptions.end(),
                         [g](const engine::Ref<engine::UIGraphic>& e) { return e.get() == g; })) {
            out.emplace_back(g);
        }
    }
    return out;
}

void setAlpha(const Renderers& renderers, float alpha) {
    for (const auto& r : renderers) {
        if (engine::UIGraphic* g = r.get()) {
            g->rendererAlpha = alpha;
        }
    }
}

// Seconds this frame adds to a fade. Real time is the scaled frame divided by the scale, so a
// stopped clock (scale 0) yields an endless step: a paused game shows or hides panels at once.
// Scaled fades stand still at scale 0.
double fadeStep(const engine::Time& time, bool ignoreTimeScale) {
    if (!ignoreTimeScale) {
        return time.deltaTime();
    }
    if (time.timeScale() <= 0.0f) {
        return std::numeric_limits<double>::infinity();
    }
    return time.unscaledDeltaTime();
}

}  // namespace

void UIFader::reflect(engine::TypeBuilder& t) {
    t.field("canFade", &UIFader::canFade);
}

void UIFader::Fade(const FadeSettings& settings) {
    if (!canFade) {
        return;
    }
    std::erase_if(fadingCoroutines,
                  [this](engine::Coroutine c) { return !engine().coroutines().running(c); });
    if (engine::Coroutine c = startCoroutine(fadeRoutine(settings))) {
        fadingCoroutines.push_back(c);
    }
}

void UIFader::StopFade() {
    for (engine::Coroutine c : fadingCoroutines) {
        stopCoroutine(c);
    }
    fadingCoroutines.clear();
}

engine::Routine UIFader::fadeRoutine(FadeSettings s) {
    const engine::Ref<engine::GameObject> root = s.fadeGroupRoot;
    if (!root) {
        co_return;
    }
    // Active also for a fade out, so that the fade is seen.
    root->setActive(true);
    const Renderers renderers = collectRenderers(*root, s.fadeExceptions);
    // A zero duration ends on the first step.
    const double speed =
        s.fadeTime > 0.0f ? 1.0 / s.fadeTime : std::numeric_limits<double>::infinity();
    double t = 0.0;
    while (t < 1.0) {
        const double step = fadeStep(engine().time(), s.ignoreTimeScale);
        t = std::isinf(step) || std::isinf(speed) ? 1.0 : t + step * speed;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        setAlpha(renderers, s.startAlpha + (s.endAlpha - s.startAlpha) * k);
        co_await engine::nextFrame();
    }
    setAlpha(renderers, s.endAlpha);
    if (engine::GameObject* r = root.get()) {
        r->setActive(s.activateRoot);
    }
}

void fadePanel(engine::Engine& engine, bool inOrOut, engine::GameObject* target) {
    if (!target) {
        return;
    }
    FadeSettings s;
    s.fadeGroupRoot = target;
    s.startAlpha = inOrOut ? 0.0f : 1.0f;
    s.endAlpha = inOrOut ? 1.0f : 0.0f;
    s.fadeTime = inOrOut ? UIFader::standartFadeInTime : UIFader::standartFadeOutTime;
    s.activateRoot = inOrOut;
    s.ignoreTimeScale = true;
    if (UIFader* fader = UIFader::instance(engine)) {
        fader->Fade(s);
    } else {
        // The game is closing and no fader may be made: end where the fade would have.
        target->setActive(inOrOut);
    }
}

}  // namespace game
