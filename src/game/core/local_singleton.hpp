#pragma once

#include "engine/engine.hpp"

namespace game {

// A component of which the first object is kept across scene loads; later copies destroy
// their object. Never auto-created: Instance is null until one exists.
template <class T>
class LocalSingleton : public engine::Component {
public:
    static T* Instance(engine::Engine& engine) {
        T* t = instance_.get();
        return t && &t->engine() == &engine ? t : nullptr;
    }

    void awake() override {
        T* mine = gameObject().template getComponent<T>();
        if (!Instance(engine())) {
            instance_ = mine;
            engine().dontDestroyOnLoad(gameObject());
            InitInAwake();
        } else if (instance_.get() != mine) {
            engine().destroy(gameObject());
        }
    }

    // Runs once, on the surviving object.
    virtual void InitInAwake() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
