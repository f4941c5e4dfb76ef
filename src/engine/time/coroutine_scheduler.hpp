#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/ref.hpp"
#include "engine/time/coroutine.hpp"

namespace engine {

class Component;
class GameObject;
class Time;

// Runs the deferred routines of all components. A routine belongs to the component that
// started it and ends when that component's object is deactivated or destroyed.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Time& time) : time_(time) {}
    ~CoroutineScheduler();

    // Runs the routine at once up to its first wait; returns a null handle if it already ended.
    Coroutine start(Component& owner, Routine routine);
    void stop(Coroutine handle);
    void stopAll(const Component& owner);
    // Every routine of every component on `object` (used when it is deactivated).
    void stopAllOn(const GameObject& object);
    bool running(Coroutine handle) const;
    size_t count() const;

    // Frame phase: resume every routine whose wait is over.
    void resumeFrame();
    // After each physics step: resume the routines waiting for it.
    void resumeFixedStep();

private:
    struct Task {
        uint64_t id = 0;
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };

    bool ready(const RoutineWait& w) const;
    void resume(Task& t);
    void arm(RoutineWait& w) const;
    void collect();

    const Time& time_;
    std::vector<Task> tasks_;
    uint64_t nextId_ = 1;
    int running_ = 0;  // nesting depth of resumes, so stops from inside are deferred
};

}  // namespace engine
