/*
 * Builds small routines that wait and then call an action, and starts them on the manager itself.
 * `whileLoop` differs: it only returns a routine, which the caller must await.
 */
#include "game/core/coroutine_manager.hpp"

namespace game {
namespace {

// Parameters are taken by value because the routine outlives the call that made it; references
// could point to dead objects after the first wait.
engine::Routine afterFrames(CoroutineManager::Action action, long ticks) {
    for (long counter = 0; counter < ticks; ++counter) {
        co_await engine::nextFrame();
    }
    if (action) {
        action();
    }
}

engine::Routine afterRealtime(CoroutineManager::Action action, float seconds) {
    co_await engine::waitRealtime(seconds);
    if (action) {
        action();
    }
}

}  // namespace

engine::Coroutine CoroutineManager::RunAction(Action action, long ticks) {
    return startCoroutine(afterFrames(std::move(action), ticks));
}

engine::Coroutine CoroutineManager::RunAction(Action action, float timeDelay) {
    return startCoroutine(afterRealtime(std::move(action), timeDelay));
}

engine::Coroutine CoroutineManager::RunActionNonDeltaTime(Action action, float timeDelay) {
    return startCoroutine(afterRealtime(std::move(action), timeDelay));
}

engine::Routine CoroutineManager::whileLoop(float parameter, std::function<bool(float)> comparer,
                                            std::function<float(float)> increment,
                                            std::function<void(float)> action) {
    while (comparer && comparer(parameter)) {
        if (action) {
            action(parameter);
        }
        // Without an `increment` the parameter stays the same, so the loop ends only when
        // `comparer` changes its answer. From 0 with +1 and "below 3", the action sees 0, 1 and 2,
        // and the routine waits three frames.
        if (increment) {
            parameter = increment(parameter);
        }
        co_await engine::nextFrame();
    }
}

}  // namespace game
