#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

// Mouse and touch in screen pixels (origin top-left). The window feeds it; the interface
// canvas reads it first and marks what it consumed so the world does not see it.
struct PointerEvent {
    enum class Kind { down, up, move };
    Kind kind = Kind::move;
    Vec2 position;
    int id = 0;  // 0 mouse, touches from 1
};

class PointerInput {
public:
    void push(const PointerEvent& e) {
        pending_.push_back(e);
        if (observer_) {
            observer_(e);
        }
    }
    // Told every event pushed, so a session can be recorded.
    void setObserver(std::function<void(const PointerEvent&)> observer) {
        observer_ = std::move(observer);
    }
    // Engine side, once per frame: pending events become this frame's events.
    void beginFrame() {
        events_.swap(pending_);
        pending_.clear();
        Vec2 before = position_;
        for (const PointerEvent& e : events_) {
            position_ = e.position;
            if (e.kind == PointerEvent::Kind::down) {
                down_ = true;
            } else if (e.kind == PointerEvent::Kind::up) {
                down_ = false;
            }
        }
        delta_ = position_ - before;
        consumed_ = false;
    }
    const std::vector<PointerEvent>& events() const { return events_; }
    Vec2 position() const { return position_; }
    // How far the pointer moved this frame, in pixels (screen y down): the mouse axes.
    Vec2 delta() const { return delta_; }
    bool down() const { return down_; }
    // Set by the interface when a widget took this frame's pointer.
    void consume() { consumed_ = true; }
    bool consumed() const { return consumed_; }

private:
    std::function<void(const PointerEvent&)> observer_;
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> events_;
    Vec2 position_;
    Vec2 delta_;
    bool down_ = false;
    bool consumed_ = false;
};

}  // namespace engine
