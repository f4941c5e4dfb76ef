#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {

class Component;
class Time;

// Timed calls by method name, in scaled time. A repeating call fires at most once per frame;
// calls keep running while their owner is disabled and end when it is destroyed.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Time& time) : time_(time) {}

    void invoke(Component& owner, std::string_view method, float delay);
    // rate <= 0 behaves like a single call.
    void invokeRepeating(Component& owner, std::string_view method, float delay, float rate);
    void cancel(const Component& owner);
    void cancel(const Component& owner, std::string_view method);
    bool isInvoking(const Component& owner) const;
    bool isInvoking(const Component& owner, std::string_view method) const;

    // Frame phase: run the calls that came due.
    void run();

private:
    struct Call {
        Ref<Component> owner;
        std::string method;
        double due = 0.0;
        float rate = -1.0f;
        bool cancelled = false;
    };

    const Time& time_;
    std::vector<Call> calls_;
};

}  // namespace engine
