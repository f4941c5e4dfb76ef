#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Set by the awaitables below, armed by the scheduler
// with the clocks of the moment it suspended.
struct RoutineWait {
    enum class Kind { none, frame, scaled, realtime, until, fixedStep };
    Kind kind = Kind::none;
    double seconds = 0.0;
    std::function<bool()> condition;
    // Filled when armed.
    bool armed = false;
    int64_t frame = 0;
    double deadline = 0.0;
};

// A deferred routine: a C++20 coroutine that yields with co_await on the waits below.
// It does not run until started through a component (or awaited by another routine, which
// runs it nested and continues when it ends).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle parent;
        Handle root;
        Handle leaf;  // on the root only: the innermost running routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    // co_await on a routine runs it nested inside the awaiting one.
    struct NestedAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() & { return {*this}; }
    NestedAwaiter operator co_await() && { return {*this}; }

private:
    Handle handle_;
};

namespace detail {
inline RoutineWait makeWait(RoutineWait::Kind kind, double seconds = 0.0,
                            std::function<bool()> condition = {}) {
    RoutineWait w;
    w.kind = kind;
    w.seconds = seconds;
    w.condition = std::move(condition);
    return w;
}

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
inline detail::WaitAwaiter nextFrame() {
    return {detail::makeWait(RoutineWait::Kind::frame)};
}
// Resume after `s` seconds of scaled time.
inline detail::WaitAwaiter waitSeconds(float s) {
    return {detail::makeWait(RoutineWait::Kind::scaled, s)};
}
// Resume after `s` seconds of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealtime(float s) {
    return {detail::makeWait(RoutineWait::Kind::realtime, s)};
}
// Resume on the first frame (after this one) where `cond` holds; asked once per frame.
inline detail::WaitAwaiter waitUntil(std::function<bool()> cond) {
    return {detail::makeWait(RoutineWait::Kind::until, 0.0, std::move(cond))};
}
// Resume after the next physics step.
inline detail::WaitAwaiter waitFixedStep() {
    return {detail::makeWait(RoutineWait::Kind::fixedStep)};
}

// Handle to a started routine, for stopping it. 0 means none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace engine
