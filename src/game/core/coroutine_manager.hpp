#pragma once

#include <functional>

#include "game/core/singlenton_component.hpp"

namespace game {

// Runs deferred actions for objects that cannot wait themselves (pooled particles and sound
// players go inactive while their wait is pending): the routines belong to this scheduler, so
// they finish even when the asker is disabled or pooled.
class CoroutineManager final : public SinglentonComponent<CoroutineManager> {
    RAGDRIVE_TYPE(CoroutineManager, SinglentonComponent<CoroutineManager>)

public:
    using Action = std::function<void()>;

    // Calls `action` after `ticks` frames; with 0 or fewer at once, before returning.
    engine::Coroutine RunAction(Action action, long ticks);
    // Calls `action` after `timeDelay` seconds of real time (time scale and pause do not matter).
    engine::Coroutine RunAction(Action action, float timeDelay);
    engine::Coroutine RunActionNonDeltaTime(Action action, float timeDelay);
    // A bare literal would pick a wait by accident: say 0L for frames or 0.5f for seconds.
    engine::Coroutine RunAction(Action action, int) = delete;
    engine::Coroutine RunAction(Action action, double) = delete;

    // A loop body for the caller's own routine (co_await it): while comparer(parameter) holds,
    // action(parameter), parameter = increment(parameter), then wait one frame.
    static engine::Routine whileLoop(float parameter, std::function<bool(float)> comparer,
                                     std::function<float(float)> increment,
                                     std::function<void(float)> action);
};

}  // namespace game
