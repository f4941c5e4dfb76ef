#pragma once

#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "game/core/persistent_singleton.hpp"

namespace game {

// Pre-filled buffers of named effects, one per template, filled once when it starts. Handed-out
// effects stay under the pool (so they outlive the scene that asked for them) and come back to
// their buffer by themselves once their particles have died, so explosions and blood never run
// out however often a level is replayed. Objects without particles (arrows) are returned by
// their users.
class SimplePool final : public PersistentSingleton<SimplePool> {
    RAGDRIVE_TYPE(SimplePool, PersistentSingleton<SimplePool>)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;

    // A buffered copy of the template named `objectType`, taken out and activated; when its
    // buffer is empty, a new copy unless `onlyPooled`. Null for an unknown name, and for
    // "Blood" while the store's "blood-enabled" is not 1.
    engine::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    // Deactivates `object` and buffers it under the template of the same name; an object no
    // template is named like is left alone.
    void PoolObject(engine::GameObject& object);

    std::vector<engine::AssetRef<engine::Prefab>> objectPrefabs;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pooledObjects;
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;

    // Objects handed out and not back yet.
    int outstanding() const { return static_cast<int>(handedOut_.size()); }
    int buffered(const std::string& objectType) const;

private:
    struct HandedOut {
        engine::Ref<engine::GameObject> object;
        int64_t frame = 0;
    };
    // Returns handed-out effects whose particles have all died.
    void reclaimFinished();
    // After a scene switch nothing handed out may fly on into the new scene (a shell in the air,
    // a burst half played): everything still out under the pool comes back.
    void reclaimAfterSceneSwitch();
    size_t sceneSwitches_ = 0;
    std::vector<HandedOut> handedOut_;

    // Index of the template named `name`, or -1.
    int templateIndex(const std::string& name) const;
    engine::GameObject* makeCopy(const engine::Prefab& prefab);
};

}  // namespace game
