#pragma once

#include "engine/engine.hpp"
#include "game/core/core_state.hpp"

namespace game {

// A manager that keeps the first object across scene loads; copies placed in later scenes
// remove their own scene object at creation. A subclass that replaces awake without calling
// this one is neither kept nor deduplicated (it is found again through Instance).
template <class T>
class PersistentSingleton : public engine::Component {
public:
    // The live instance; the first live T, or a new object holding one.
    static T* Instance(engine::Engine& engine) {
        if (T* live = liveIn(engine)) {
            return live;
        }
        T* found = engine.findObjectOfType<T>();
        if (!found) {
            if (CoreState::of(engine).closing()) {
                return nullptr;
            }
            found = &engine.createObject("").template addComponent<T>();
        }
        _instance = found;
        return found;
    }

    void awake() override {
        T* self = static_cast<T*>(this);
        if (!liveIn(engine())) {
            _instance = self;
            engine().dontDestroyOnLoad(gameObject());
        } else if (_instance.get() != self) {
            engine().destroy(gameObject());
        }
    }

protected:
    static T* liveIn(engine::Engine& engine) {
        T* t = _instance.get();
        return t && &t->engine() == &engine ? t : nullptr;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace game
