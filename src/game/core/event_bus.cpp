/*
 * Delivers events synchronously to the listeners of one identifier and copes with changes that
 * handlers make meanwhile. Chains hold shared pointers, so a delivery's copy and the live chain
 * see the same `removed` mark. Closing the bus clears it and makes later posts and subscriptions
 * do nothing.
 */
#include "game/core/event_bus.hpp"

#include <algorithm>

#include "engine/base/log.hpp"

namespace game {

namespace detail {

void reportMismatch(EventID id, const EventParam& param, const std::type_info& expected) {
    engine::log::warn("event " + eventIdName(id) + ": payload of type " + typeNameOf(param.type()) +
                      " not delivered to a handler of " + typeNameOf(expected));
}

}  // namespace detail

void EventDispatcher::add(EventID eventID, EventCallback cb) {
    if (closed_) {
        return;
    }
    _listeners[eventID].push_back(std::make_shared<EventCallback>(std::move(cb)));
}

void EventDispatcher::remove(EventID eventID, const EventCallback& cb) {
    auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) {
        return;
    }
    Chain& chain = entry->second;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A dead listener is never equal to a live one that reuses its address.
        if ((*it)->life && (*it)->sameAs(cb)) {
            (*it)->removed = true;
            // `std::next(it).base()` is the forward iterator to the element `it` refers to; plain
            // `it.base()` would point one past it.
            chain.erase(std::next(it).base());
            return;
        }
    }
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
    if (closed_) {
        return;
    }
    // Counted before the lookup, so posts nobody listens to are in the report as well.
    CoreState::of(engine()).countPost(eventID);
    auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) {
        return;
    }
    // `remove` can leave an empty chain in the map, and this clears it: after the last removal
    // `listenerCount` gives 0, and after the next post -1.
    if (entry->second.empty()) {
        _listeners.erase(entry);
        return;
    }
    // Handlers may subscribe, unsubscribe or post again: walk a copy of the chain.
    Chain snapshot = entry->second;
    for (const auto& cb : snapshot) {
        if (cb->removed) {
            continue;
        }
        if (!cb->life) {
            engine::log::warn("event " + eventIdName(eventID) +
                              ": dropped a listener whose object was destroyed");
            cb->removed = true;
            // Look the entry up again: a handler may have cleared the map meanwhile.
            if (auto live = _listeners.find(eventID); live != _listeners.end()) {
                std::erase(live->second, cb);
            }
            continue;
        }
        cb->call(eventID, param);
    }
}

void EventDispatcher::ClearAllListener() {
    for (auto& [id, chain] : _listeners) {
        for (auto& cb : chain) {
            // Clearing the map alone does not stop a delivery under way, since it walks its own
            // copy; the mark does.
            cb->removed = true;
        }
    }
    _listeners.clear();
}

int EventDispatcher::listenerCount(EventID eventID) const {
    auto entry = _listeners.find(eventID);
    return entry == _listeners.end() ? -1 : static_cast<int>(entry->second.size());
}

void EventDispatcher::onApplicationQuit() {
    ClearAllListener();
    closed_ = true;
}

void EventDispatcher::onDestroy() {
    ClearAllListener();
    closed_ = true;
    SinglentonComponent::onDestroy();
}

void PostEvent(const engine::Component& self, EventID eventID, const EventParam& param) {
    // Without a bus the event is dropped silently and is not counted.
    if (EventDispatcher* bus = EventDispatcher::instance(self.engine())) {
        bus->PostEvent(eventID, param);
    }
}

}  // namespace game
