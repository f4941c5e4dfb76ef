/*
 * Runs a coroutine that moves the time scale through ease-in, hold and ease-out, timed by the
 * unscaled clock so that its own slowdown cannot stretch it. The coroutine handle tells whether an
 * envelope is playing, which is what guards starting and stopping.
 */
#include "game/run/slowmotion_manager.hpp"

#include <algorithm>

namespace game {

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void setTimeScaleAndStep(engine::Engine& engine, float scale) {
    engine.time().setTimeScale(scale);
    // A scale of 0.1 gives a step of 0.002 s, so physics still steps about as often per real
    // second and slow motion stays smooth.
    engine.time().setFixedDeltaTime(engine.time().timeScale() * engine::Time::kBaseFixedStep);
}

void SlowmotionManager::CreateSlowmotion(const SlowmotionParams& params) {
    savedParams = params;
    if (state == SlowmotionState::none && !playing()) {
        currentSlowmotionCoroutine = startCoroutine(envelope());
    }
}

void SlowmotionManager::StopSlowmotion() {
    if (!playing()) {
        return;
    }
    stopCoroutine(currentSlowmotionCoroutine);
    currentSlowmotionCoroutine = {};
    state = SlowmotionState::none;
    setScale(1.0f);
}

void SlowmotionManager::setScale(float scale) {
    setTimeScaleAndStep(engine(), scale);
}

engine::Routine SlowmotionManager::envelope() {
    // A copy, because a request during the envelope replaces savedParams.
    const SlowmotionParams p = savedParams;
    const engine::Time& time = engine().time();
    isRunningSlowmotion = true;
    // The ease-out returns to this starting scale, which need not be 1.
    const float s0 = time.timeScale();

    state = SlowmotionState::transitionIn;
    double start = time.unscaledTimeExact();
    while (time.unscaledTimeExact() < start + p.transitionInDuration) {
        // From 1 to 0.1 over 0.25 s, t is 0.5 after 0.125 s and the scale 0.55. A duration of 0
        // skips the loop, so nothing divides by zero.
        const double t = (time.unscaledTimeExact() - start) / p.transitionInDuration;
        setScale(lerp(s0, p.targetTimeScaleValue, static_cast<float>(t)));
        co_await engine::nextFrame();
    }
    setScale(p.targetTimeScaleValue);

    state = SlowmotionState::duration;
    start = time.unscaledTimeExact();
    if (p.eventController) {
        // With a controller the hold duration is ignored; it is polled once a frame until it
        // returns true.
        while (!p.eventController()) {
            co_await engine::nextFrame();
        }
    } else {
        while (time.unscaledTimeExact() < start + static_cast<double>(p.targetTimeScaleDuration)) {
            co_await engine::nextFrame();
        }
    }

    state = SlowmotionState::transitionOut;
    start = time.unscaledTimeExact();
    while (time.unscaledTimeExact() < start + p.transitionOutDuration) {
        const double t = (time.unscaledTimeExact() - start) / p.transitionOutDuration;
        setScale(lerp(p.targetTimeScaleValue, s0, static_cast<float>(t)));
        co_await engine::nextFrame();
    }
    setScale(s0);
    state = SlowmotionState::none;
    currentSlowmotionCoroutine = {};
    isRunningSlowmotion = false;
}

}  // namespace game
