#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "game/core/auto_singlentons.hpp"
#include "game/core/core_state.hpp"

namespace game {

// A component that may opt one object out of singleton handling.
class ISinglentonComponent {
public:
    virtual ~ISinglentonComponent() = default;
    virtual bool isSinglentonObject() const = 0;
};

// Bookkeeping of one singleton type T: the cached instance, the registered live objects and the
// one-time "AwakeSinglenton" notification. Only liveness decides what counts, so state left by
// an engine that is gone reads as empty for the next one.
template <class T>
class StageSinglenton {
public:
    static constexpr const char* autocreateRoomName = kAutoSinglentonsName;

    // The live instance of T in `engine`; when there is none, the first live T that wants
    // singleton handling, or (with `autoCreate`) a new object under the shared root. Null when
    // none exists and none may be made (not asked to, or the core is closing).
    static T* GetSinglenton(engine::Engine& engine, bool autoCreate) {
        forgetTheDead();
        if (T* cached = liveIn(_instance, engine)) {
            return cached;
        }
        // Asked every frame for singletons a scene does not have: the scan's "none" holds
        // until the engine's objects change.
        if (!autoCreate && noneAt_ == engine.structureVersion()) {
            return nullptr;
        }
        T* found = nullptr;
        for (T* candidate : engine.findObjectsOfType<T>()) {
            if (candidate->isSinglentonObject()) {
                found = candidate;
                break;
            }
        }
        if (found) {
            _AwakeSinglenton(found);
        } else {
            if (!autoCreate || CoreState::of(engine).closing()) {
                if (!autoCreate) {
                    noneAt_ = engine.structureVersion();
                }
                return nullptr;
            }
            engine::GameObject& object = engine.createObject(std::string(T::staticTypeName()));
            engine.dontDestroyOnLoad(object);
            object.transform().setParent(&AutocreateRoot(engine), false);
            object.addComponent<T>();
            found = object.template getComponent<T>();
            if (!found) {
                engine::log::error("Auto created object does not have component " +
                                   std::string(T::staticTypeName()));
                return nullptr;
            }
        }
        _instance = found;
        return found;
    }

    // At creation of a T that wants singleton handling.
    static void _Awake(T& instance) {
        forgetTheDead();
        registered_.push_back(engine::Ref<T>(instance));
        if (_GlobalInstanceCount(instance.engine()) < 2) {
            _instance = &instance;
        } else {
            engine::log::error("More than one instance of SinglentonComponent" +
                               std::string(T::staticTypeName()));
        }
        _AwakeSinglenton(&instance);
    }

    // At destruction of a registered T.
    static void _Destroy(T& instance) {
        auto it = std::find_if(registered_.begin(), registered_.end(),
                               [&](const engine::Ref<T>& r) { return r.get() == &instance; });
        if (it == registered_.end()) {
            return;
        }
        registered_.erase(it);
        if (_GlobalInstanceCount(instance.engine()) == 0) {
            _awakeSinglentonCalled = false;
            _instance = nullptr;
        }
    }

    // Sends the by-name message "AwakeSinglenton" once per lifetime of T's instance.
    static void _AwakeSinglenton(T* instance) {
        if (_awakeSinglentonCalled) {
            return;
        }
        _awakeSinglentonCalled = true;
        if (!instance) {
            engine::log::error("IT'S A TRAP");
            return;
        }
        instance->gameObject().sendMessage("AwakeSinglenton");
    }

    static engine::Transform& AutocreateRoot(engine::Engine& engine) {
        return autocreateRoot(engine);
    }

    // Live registered objects of T in `engine`.
    static int _GlobalInstanceCount(engine::Engine& engine) {
        return static_cast<int>(std::count_if(registered_.begin(), registered_.end(), [&](auto& r) {
            return liveIn(r, engine) != nullptr;
        }));
    }

    static bool awakeSinglentonCalled() { return _awakeSinglentonCalled; }

private:
    static T* liveIn(const engine::Ref<T>& ref, engine::Engine& engine) {
        T* t = ref.get();
        return t && &t->engine() == &engine ? t : nullptr;
    }

    // Drops handles to destroyed objects; with no live instance and nothing registered the
    // one-time notification is due again.
    static void forgetTheDead() {
        std::erase_if(registered_, [](const engine::Ref<T>& r) { return !r; });
        if (!_instance && registered_.empty()) {
            _awakeSinglentonCalled = false;
        }
    }

    static inline engine::Ref<T> _instance;
    static inline std::vector<engine::Ref<T>> registered_;
    static inline bool _awakeSinglentonCalled = false;
    static inline uint64_t noneAt_ = ~0ull;  // structure version at which a scan found none
};

// Base of the scene singletons: reached through instance(engine), auto-created under the shared
// root when missing. A subclass that overrides awake or onDestroy calls these first.
template <class T>
class SinglentonComponent : public engine::Component, public ISinglentonComponent {
public:
    static T* instance(engine::Engine& engine) {
        return StageSinglenton<T>::GetSinglenton(engine, true);
    }
    static T* InstanceIfExist(engine::Engine& engine) {
        return StageSinglenton<T>::GetSinglenton(engine, false);
    }
    static void ActivateSinglentonInstance(engine::Engine& engine) {
        StageSinglenton<T>::GetSinglenton(engine, true);
    }

    bool isSinglentonObject() const override { return true; }

    void awake() override {
        if (isSinglentonObject()) {
            StageSinglenton<T>::_Awake(static_cast<T&>(*this));
        }
    }
    void onDestroy() override {
        if (isSinglentonObject()) {
            StageSinglenton<T>::_Destroy(static_cast<T&>(*this));
        }
    }
};

}  // namespace game
