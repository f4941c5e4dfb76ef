/*
 * Runs a timed scale animation in a coroutine and reports its start and end to the GUI manager.
 * running_ tells two endings apart: finish() clears it when the time is up, while onDisable finds
 * it set if the cup was hidden early and cleans up itself. Both put back the rest scale, which the
 * next onEnable reads again.
 */
#include "game/run/cup_achievement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "game/run/gui_manager.hpp"

namespace game {

void UICupAchievement::reflect(engine::TypeBuilder& b) {
    b.field("seconds", &UICupAchievement::seconds);
}

void UICupAchievement::onEnable() {
    if (GUIManager* gui = GUIManager::Instance(engine())) {
        gui->setisCuping(true);
    }
    restScale_ = transform().localScale();
    running_ = startCoroutine(play());
}

void UICupAchievement::onDisable() {
    if (running_) {
        stopCoroutine(running_);
        running_ = {};
        transform().setLocalScale(restScale_);
        if (GUIManager* gui = GUIManager::Instance(engine())) {
            gui->setisCuping(false);
        }
    }
}

engine::Routine UICupAchievement::play() {
    const engine::Time& time = engine().time();
    const double start = time.unscaledTimeExact();
    constexpr double kPop = 0.25;
    while (time.unscaledTimeExact() < start + seconds) {
        // The curve is sin(8t) / sin(2): 0 at the start, about 1.10 near 0.2 s and 1 at 0.25 s, so
        // it meets the hold without a jump.
        const double t = time.unscaledTimeExact() - start;
        // Overshoots a little on the way in, then settles.
        const float k =
            t < kPop ? static_cast<float>(std::sin(t / kPop * 2.0) / std::sin(2.0)) : 1.0f;
        const float s = std::max(k, 0.01f);
        transform().setLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z});
        co_await engine::nextFrame();
    }
    finish();
}

void UICupAchievement::finish() {
    // Cleared first, so that onDisable does nothing when hiding the cup triggers it.
    running_ = {};
    transform().setLocalScale(restScale_);
    if (GUIManager* gui = GUIManager::Instance(engine())) {
        gui->setisCuping(false);
        gui->isEnableCup(false);
    } else {
        gameObject().setActive(false);
    }
}

}  // namespace game
