#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {

// Components a module advances each frame, in the order they first enabled. Destroyed ones
// drop out on the next pass; disabled ones stay listed and are skipped.
template <class T>
class TrackedList {
public:
    void add(T& c) {
        for (auto& r : items_) {
            if (r.get() == &c) {
                return;
            }
        }
        items_.emplace_back(&c);
    }

    // Calls fn for every live, active and enabled entry. Entries added during the pass wait
    // for the next one.
    template <class Fn>
    void forEachActive(Fn&& fn) {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        size_t n = items_.size();
        for (size_t i = 0; i < n && i < items_.size(); ++i) {
            T* c = items_[i].get();
            if (c && c->isActiveAndEnabled()) {
                fn(*c);
            }
        }
    }

    size_t size() const { return items_.size(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
