/*
 * Keeps timed method calls in one flat list, each stamped with an absolute due time on the scaled
 * clock, and fires the due ones from run(). Cancelling only sets a flag, which isInvoking()
 * respects at once; run() erases flagged and ownerless entries after its loop, so indices stay
 * valid while called methods add or cancel calls.
 */
#include "engine/time/invoke_scheduler.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"

namespace engine {

void InvokeScheduler::invoke(Component& owner, std::string_view method, float delay) {
    invokeRepeating(owner, method, delay, -1.0f);
}

void InvokeScheduler::invokeRepeating(Component& owner, std::string_view method, float delay,
                                      float rate) {
    calls_.push_back(Call{Ref<Component>(owner), std::string(method),
                          time_.timeExact() + std::max(0.0f, delay), rate, false});
}

void InvokeScheduler::cancel(const Component& owner) {
    for (Call& c : calls_) {
        if (c.owner.get() == &owner) {
            c.cancelled = true;
        }
    }
}

void InvokeScheduler::cancel(const Component& owner, std::string_view method) {
    for (Call& c : calls_) {
        if (c.owner.get() == &owner && c.method == method) {
            c.cancelled = true;
        }
    }
}

bool InvokeScheduler::isInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.get() == &owner; });
}

bool InvokeScheduler::isInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.get() == &owner && c.method == method;
    });
}

void InvokeScheduler::run() {
    double now = time_.timeExact();
    // Calls added while running wait for the next frame.
    size_t n = calls_.size();
    // Index access, not iterators or references: a called method may push to calls_ and reallocate
    // it.
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now) {
            continue;
        }
        Component* owner = calls_[i].owner.get();
        if (!owner) {
            calls_[i].cancelled = true;
            continue;
        }
        // Copied because the string inside calls_ may move or go while the method runs.
        std::string method = calls_[i].method;
        if (calls_[i].rate > 0.0f) {
            // At most once per frame, however small the rate.
            double next = calls_[i].due + calls_[i].rate;
            // With due 1.0 and rate 0.1, now 1.05 gives 1.1 and keeps the rhythm; now 1.35 gives
            // 1.45, so missed repeats are dropped instead of caught up.
            calls_[i].due = next > now ? next : now + calls_[i].rate;
        } else {
            // Flagged before the call, so the method sees itself as no longer pending and can
            // schedule itself again.
            calls_[i].cancelled = true;
        }
        if (!owner->callMethod(method)) {
            log::error("Trying to Invoke method: " + owner->typeInfo().name + "." + method +
                       " couldn't be called.");
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
