/*
 * Keeps one buffer of inactive copies per template and matches objects to buffers by name alone.
 * start fills the buffers; GetObjectForType takes a copy out and notes it with the current frame
 * in handedOut_; PoolObject deactivates it and puts it back. Each update looks for copies to take
 * back, first after a scene switch and then for effects that have finished. Being a child of the
 * pool marks a copy as reclaimable, so one attached elsewhere is left with its user.
 */
#include "game/core/simple_pool.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/storage/pref_store.hpp"

namespace game {

void SimplePool::reflect(engine::TypeBuilder& b) {
    b.field("objectPrefabs", &SimplePool::objectPrefabs)
        .field("amountToBuffer", &SimplePool::amountToBuffer)
        .field("defaultBufferAmount", &SimplePool::defaultBufferAmount);
}

void SimplePool::start() {
    // Starts from the current count, so switches made before the pool existed do not trigger a
    // reclaim in the first update.
    sceneSwitches_ = engine().scenes().activationLog().size();
    // A missing template gets a buffer as well, which keeps both lists aligned by index.
    pooledObjects.assign(objectPrefabs.size(), {});
    for (size_t i = 0; i < objectPrefabs.size(); ++i) {
        const engine::Prefab* prefab = objectPrefabs[i].get();
        if (!prefab) {
            engine::log::warn("SimplePool: template " + std::to_string(i) + " is missing");
            continue;
        }
        // With amounts {5}, two templates and a default of 3, the first gets 5 copies and the
        // second 3. Zero or a negative amount gives none.
        int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < amount; ++n) {
            if (engine::GameObject* copy = makeCopy(*prefab)) {
                PoolObject(*copy);
            }
        }
    }
}

engine::GameObject* SimplePool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    // An unset preference counts as enabled, because the default is 1.
    if (objectType == "Blood" && engine().prefs().getInt("blood-enabled", 1) != 1) {
        return nullptr;
    }
    int index = templateIndex(objectType);
    if (index < 0) {
        return nullptr;
    }
    auto& buffer = pooledObjects[static_cast<size_t>(index)];
    // A buffered object may have been destroyed with something it was attached to.
    std::erase_if(buffer, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (buffer.empty()) {
        if (onlyPooled) {
            return nullptr;
        }
        engine::GameObject* copy = makeCopy(*objectPrefabs[static_cast<size_t>(index)]);
        if (copy) {
            // Without this parent, reclaimFinished would take the copy for one its user has moved
            // and never return it. Buffered copies got the same parent in PoolObject.
            copy->transform().setParent(&transform(), false);
            handedOut_.push_back(
                {engine::Ref<engine::GameObject>(*copy), engine().time().frameCount()});
        }
        return copy;
    }
    engine::GameObject* object = buffer.front().get();
    // PoolObject appends at the back, so taking from the front reuses the copy that has waited
    // longest.
    buffer.erase(buffer.begin());
    object->setActive(true);
    handedOut_.push_back({engine::Ref<engine::GameObject>(*object), engine().time().frameCount()});
    return object;
}

void SimplePool::update() {
    reclaimAfterSceneSwitch();
    reclaimFinished();
}

void SimplePool::reclaimAfterSceneSwitch() {
    const size_t switches = engine().scenes().activationLog().size();
    if (switches == sceneSwitches_) {
        return;
    }
    sceneSwitches_ = switches;
    const int64_t frame = engine().time().frameCount();
    auto handedOutNow = [&](const engine::GameObject& object) {
        return std::any_of(handedOut_.begin(), handedOut_.end(), [&](const HandedOut& h) {
            return h.object.get() == &object && h.frame == frame;
        });
    };
    // Collected first, so the child list is not being walked while PoolObject calls setParent on
    // its members.
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        // What the new scene asked for this frame is its own.
        if (object.activeSelf() && !handedOutNow(object)) {
            out.push_back(&object);
        }
    }
    for (engine::GameObject* object : out) {
        PoolObject(*object);
    }
}

void SimplePool::reclaimFinished() {
    const int64_t frame = engine().time().frameCount();
    std::vector<engine::GameObject*> done;
    std::erase_if(handedOut_, [&](const HandedOut& h) {
        engine::GameObject* object = h.object.get();
        if (!object) {
            return true;
        }
        // Users may move it for a while (an arrow sticking in a limb); it is theirs then.
        if (object->transform().parent() != &transform()) {
            return false;
        }
        const auto systems = object->getComponentsInChildren<engine::ParticleSystem>(true);
        if (systems.empty()) {
            return true;  // not an effect: its user returns it
        }
        // A copy handed out in frame 100 is judged from frame 101 on, so it is not taken back in
        // the frame it was requested.
        if (frame <= h.frame) {
            return false;
        }
        bool alive = false;
        for (auto* system : systems) {
            // A system on an inactive object counts as finished, so an effect that was switched
            // off comes back too.
            alive = alive || (system->gameObject().activeInHierarchy() && system->isAlive(false));
        }
        if (alive) {
            return false;
        }
        done.push_back(object);
        return true;
    });
    // PoolObject erases from handedOut_ itself, so it must not run inside the erase_if above.
    for (engine::GameObject* object : done) {
        PoolObject(*object);
    }
}

int SimplePool::buffered(const std::string& objectType) const {
    const int index = templateIndex(objectType);
    return index < 0 ? 0 : static_cast<int>(pooledObjects[static_cast<size_t>(index)].size());
}

void SimplePool::PoolObject(engine::GameObject& object) {
    int index = templateIndex(object.name());
    if (index < 0) {
        return;
    }
    // Done before the duplicate check, so the object stops counting as outstanding either way.
    std::erase_if(handedOut_, [&](const HandedOut& h) { return h.object.get() == &object; });
    auto& buffer = pooledObjects[static_cast<size_t>(index)];
    // A second return of the same object ends here; buffered twice, it could be handed to two
    // users at once.
    if (std::any_of(buffer.begin(), buffer.end(),
                    [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &object; })) {
        return;
    }
    object.setActive(false);
    object.transform().setParent(&transform(), false);
    pooledObjects[static_cast<size_t>(index)].push_back(engine::Ref<engine::GameObject>(object));
}

int SimplePool::templateIndex(const std::string& name) const {
    // Before start, pooledObjects is empty and every name gives -1, so requests return null. If
    // two templates share a name, the first one serves both.
    for (size_t i = 0; i < objectPrefabs.size() && i < pooledObjects.size(); ++i) {
        if (objectPrefabs[i] && objectPrefabs[i]->name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::GameObject* SimplePool::makeCopy(const engine::Prefab& prefab) {
    try {
        engine::GameObject& copy = engine().resources().instantiate(prefab);
        // PoolObject finds the buffer by this name, so it must equal the template's exactly.
        copy.setName(prefab.name());
        return &copy;
    } catch (const engine::DataError& e) {
        // A template that cannot be built is logged and skipped, so start goes on with the others.
        engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
        return nullptr;
    }
}

}  // namespace game
