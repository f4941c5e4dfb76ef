#include "game/core/simple_pool.hpp"

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"

namespace game {

void SimplePool::reflect(engine::TypeBuilder& b) {
    b.field("objectPrefabs", &SimplePool::objectPrefabs)
        .field("amountToBuffer", &SimplePool::amountToBuffer)
        .field("defaultBufferAmount", &SimplePool::defaultBufferAmount);
}

void SimplePool::start() {
    pooledObjects.assign(objectPrefabs.size(), {});
    for (size_t i = 0; i < objectPrefabs.size(); ++i) {
        const engine::Prefab* prefab = objectPrefabs[i].get();
        if (!prefab) {
            engine::log::warn("SimplePool: template " + std::to_string(i) + " is missing");
            continue;
        }
        int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < amount; ++n) {
            if (engine::GameObject* copy = makeCopy(*prefab)) {
                PoolObject(*copy);
            }
        }
    }
}

engine::GameObject* SimplePool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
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
        return onlyPooled ? nullptr : makeCopy(*objectPrefabs[static_cast<size_t>(index)]);
    }
    engine::GameObject* object = buffer.front().get();
    buffer.erase(buffer.begin());
    object->transform().setParent(nullptr);
    object->setActive(true);
    return object;
}

void SimplePool::PoolObject(engine::GameObject& object) {
    int index = templateIndex(object.name());
    if (index < 0) {
        return;
    }
    object.setActive(false);
    object.transform().setParent(&transform(), false);
    pooledObjects[static_cast<size_t>(index)].push_back(engine::Ref<engine::GameObject>(object));
}

int SimplePool::templateIndex(const std::string& name) const {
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
        copy.setName(prefab.name());
        return &copy;
    } catch (const engine::DataError& e) {
        engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
        return nullptr;
    }
}

}  // namespace game
