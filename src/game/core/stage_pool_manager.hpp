#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "game/core/pool_manager.hpp"
#include "game/core/singlenton_component.hpp"
#include "game/core/stage_pool_object.hpp"

namespace game {

// The pool of short-lived effects and sound players, grouped by template name.
class StagePoolManager final : public SinglentonComponent<StagePoolManager> {
    RAGDRIVE_TYPE(StagePoolManager, SinglentonComponent<StagePoolManager>)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;

    bool CanPush() const { return poolManager && poolManager->CanPush(); }
    bool Push(const std::string& group, StagePoolObject& object);
    StagePoolObject* Pop(const std::string& group);
    template <class T>
    T* Pop() {
        return poolManager ? poolManager->Pop<T>() : nullptr;
    }
    template <class T>
    T* Pop(const std::function<bool(T&)>& comparer) {
        return poolManager ? poolManager->Pop<T>(comparer) : nullptr;
    }
    template <class T>
    T* Pop(const std::string& group) {
        return poolManager ? poolManager->Pop<T>(group) : nullptr;
    }
    bool Contains(const std::string& group) const {
        return poolManager && poolManager->Contains(group);
    }
    void Clear();

    // A pooled copy of the template placed at `position` and `rotation`, or a new copy when the
    // pool has none. Null only when the template holds no T.
    template <class T>
    T* PopOrCreate(const engine::Prefab& prefab, engine::Vec3 position = {},
                   engine::Quat rotation = engine::Quat::identity()) {
        if (T* pooled = Pop<T>(prefab.name())) {
            pooled->SetTransform(position, rotation);
            return pooled;
        }
        return CreateObject<T>(prefab, position, rotation);
    }

    // A new copy of the template, named like it so that it joins its group when pushed back.
    template <class T>
    T* CreateObject(const engine::Prefab& prefab, engine::Vec3 position, engine::Quat rotation) {
        try {
            engine::GameObject& copy = engine().resources().instantiate(prefab, position, rotation);
            copy.setName(prefab.name());
            return copy.template getComponent<T>();
        } catch (const engine::DataError& e) {
            reportBadTemplate(e);
            return nullptr;
        }
    }

    static void reportBadTemplate(const engine::DataError& e);

    int maxInstanceCount = 32;
    std::unique_ptr<PoolManager<std::string, StagePoolObject>> poolManager;
};

}  // namespace game
