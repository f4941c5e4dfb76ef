#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/core/event_id.hpp"
#include "game/core/event_param.hpp"
#include "game/core/singlenton_component.hpp"

namespace game {

// One subscription: a target object and one of its methods. Two are equal when both match.
struct EventCallback {
    const void* target = nullptr;
    engine::RefBase life;  // the target's liveness
    std::type_index methodType = typeid(void);
    std::string methodBytes;
    std::function<void(EventID, const EventParam&)> call;
    bool removed = false;

    bool sameAs(const EventCallback& o) const {
        return target == o.target && methodType == o.methodType && methodBytes == o.methodBytes;
    }
};

namespace detail {

template <class T>
EventCallback bindCallback(T& target, auto method) {
    static_assert(std::is_base_of_v<engine::Object, T>,
                  "listeners are scene objects or components");
    EventCallback cb;
    // The whole object's address, whichever base the method was named through.
    cb.target = dynamic_cast<const void*>(&target);
    cb.life.reset(&target);
    cb.methodType = typeid(method);
    cb.methodBytes.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    return cb;
}

void reportMismatch(EventID id, const EventParam& param, const std::type_info& expected);

template <class T, class C>
std::function<void(EventID, const EventParam&)> invoker(T& target, void (C::*method)()) {
    C* t = &target;
    return [t, method](EventID, const EventParam&) { (t->*method)(); };
}

template <class T, class C>
std::function<void(EventID, const EventParam&)> invoker(T& target,
                                                        void (C::*method)(const EventParam&)) {
    C* t = &target;
    return [t, method](EventID, const EventParam& p) { (t->*method)(p); };
}

template <class T, class C, class P>
std::function<void(EventID, const EventParam&)> invoker(T& target, void (C::*method)(const P*)) {
    C* t = &target;
    return [t, method](EventID id, const EventParam& p) {
        if (p.empty()) {
            (t->*method)(nullptr);
        } else if (const P* v = p.as<P>()) {
            (t->*method)(v);
        } else {
            reportMismatch(id, p, typeid(P));
        }
    };
}

}  // namespace detail

// The game's publish/subscribe bus: synchronous, in subscription order, one optional payload.
//
// Changes during a delivery: a callback subscribed while an event is being delivered is first
// called by the next post; a callback removed while an event is being delivered is not called
// any more, even by the delivery under way. A listener whose object was destroyed without
// unsubscribing is dropped with a warning instead of being called.
//
// Handlers take nothing, the raw EventParam, or `const T*`: the payload when it is a T, null
// when there is none; a payload of another type is not delivered to that handler (warning).
// Data assets travel as std::shared_ptr<const Asset type>, boxed numbers as int, float or bool.
class EventDispatcher final : public SinglentonComponent<EventDispatcher> {
    RAGDRIVE_TYPE(EventDispatcher, SinglentonComponent<EventDispatcher>)

public:
    // `method` is a member of `target` (or of one of its bases) taking nothing, the raw
    // EventParam, or `const P*`.
    template <class T, class M>
    void RegisterListener(EventID eventID, T& target, M method) {
        EventCallback cb = detail::bindCallback(target, method);
        cb.call = detail::invoker(target, method);
        add(eventID, std::move(cb));
    }

    // Removes the last subscription equal to (target, method); unknown ones change nothing.
    template <class T, class M>
    void RemoveListener(EventID eventID, T& target, M method) {
        remove(eventID, detail::bindCallback(target, method));
    }

    void PostEvent(EventID eventID, const EventParam& param = {});
    void ClearAllListener();

    // Subscriptions currently in the chain of `eventID`; -1 when the identifier has no entry.
    int listenerCount(EventID eventID) const;
    bool hasEntry(EventID eventID) const { return _listeners.contains(eventID); }

    void onApplicationQuit() override;
    void onDestroy() override;

private:
    using Chain = std::vector<std::shared_ptr<EventCallback>>;

    void add(EventID eventID, EventCallback cb);
    void remove(EventID eventID, const EventCallback& cb);

    std::map<EventID, Chain> _listeners;
    bool closed_ = false;
};

// Calls on behalf of a component: they go to the engine's bus, which is created on first use.
// Removing never creates a bus, so teardown order does not matter.
template <class C, class M>
void RegisterListener(C& self, EventID eventID, M method) {
    if (EventDispatcher* bus = EventDispatcher::instance(self.engine())) {
        bus->RegisterListener(eventID, self, method);
    }
}

template <class C, class M>
void RemoveEvent(C& self, EventID eventID, M method) {
    if (EventDispatcher* bus = EventDispatcher::InstanceIfExist(self.engine())) {
        bus->RemoveListener(eventID, self, method);
    }
}

void PostEvent(const engine::Component& self, EventID eventID, const EventParam& param = {});

}  // namespace game
