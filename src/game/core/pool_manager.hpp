#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/ref.hpp"
#include "game/core/ipool_object.hpp"

namespace game {

// Reusable objects by group, with a second index by runtime type. V are scene objects or
// components implementing IPoolObject<K>; the pool holds weak handles, so an object destroyed
// while pooled is skipped rather than handed out. `MaxInstances` limits the number of groups.
template <class K, class V>
class PoolManager {
    static_assert(std::is_base_of_v<engine::Object, V>, "pooled values are engine objects");

public:
    explicit PoolManager(int maxInstances) : maxInstances_(maxInstances) {}

    int MaxInstances() const { return maxInstances_; }
    void MaxInstances(int max) { maxInstances_ = max; }
    // Number of groups, not of objects.
    int InstanceCount() const { return static_cast<int>(objects.size()); }
    // Number of runtime types held.
    int CacheCount() const { return static_cast<int>(cache.size()); }

    // Room for one more group.
    bool CanPush() const { return InstanceCount() < maxInstances_; }
    // Whether an object may go into `group`: an existing group always takes more.
    bool CanPush(const K& group) const { return objects.contains(group) || CanPush(); }

    // Pools `value` (calling its OnPush) and returns true; when the pool has no room, calls its
    // FailedPush and returns false.
    bool Push(const K& group, V& value) {
        pruneDead();
        if (!CanPush(group)) {
            value.FailedPush();
            return false;
        }
        value.OnPush();
        objects[group].push_back(engine::Ref<V>(value));
        cache[std::type_index(typeid(value))].push_back(engine::Ref<V>(value));
        return true;
    }

    // The first live object of `group`, taken out of the pool (its Create called); null when
    // the group is absent or has none.
    V* Pop(const K& group) { return Pop<V>(group); }

    // The first live T of `group`, taken out of the pool.
    template <class T>
    T* Pop(const K& group) {
        pruneDead();
        auto entry = objects.find(group);
        if (entry == objects.end()) {
            return nullptr;
        }
        for (auto& ref : entry->second) {
            if (T* t = dynamic_cast<T*>(ref.get())) {
                take(group, *t);
                return t;
            }
        }
        return nullptr;
    }

    // The first pooled object whose runtime type is exactly T, taken out of the pool.
    template <class T>
    T* Pop() {
        return Pop<T>([](T&) { return true; });
    }

    // The first pooled object of runtime type T that `comparer` accepts.
    template <class T>
    T* Pop(const std::function<bool(T&)>& comparer) {
        pruneDead();
        auto types = cache.find(std::type_index(typeid(T)));
        if (types == cache.end()) {
            return nullptr;
        }
        for (auto& ref : types->second) {
            T* t = static_cast<T*>(ref.get());
            if (t && objects.contains(t->Group()) && comparer(*t)) {
                take(t->Group(), *t);
                return t;
            }
        }
        return nullptr;
    }

    bool Contains(const K& group) const { return objects.contains(group); }
    bool ValidateForPop(const std::type_info& type) const {
        auto types = cache.find(std::type_index(type));
        return types != cache.end() && !types->second.empty();
    }

    // Empties the pool. The type index goes too, so nothing cleared can be handed out later.
    void Clear() {
        objects.clear();
        cache.clear();
    }

    // Drops entry `index` of `group` from both indexes; an index out of range is ignored.
    void RemoveObject(const K& group, int index) {
        auto entry = objects.find(group);
        if (entry == objects.end() || index < 0 ||
            index >= static_cast<int>(entry->second.size())) {
            return;
        }
        engine::Ref<V> removed = entry->second[static_cast<size_t>(index)];
        entry->second.erase(entry->second.begin() + index);
        if (entry->second.empty()) {
            objects.erase(entry);
        }
        dropFromCache(removed);
    }

    std::map<K, std::vector<engine::Ref<V>>> objects;
    std::map<std::type_index, std::vector<engine::Ref<V>>> cache;

private:
    // Objects destroyed while pooled leave both indexes; a group left empty goes.
    void pruneDead() {
        for (auto it = objects.begin(); it != objects.end();) {
            std::erase_if(it->second, [](const engine::Ref<V>& r) { return !r; });
            it = it->second.empty() ? objects.erase(it) : std::next(it);
        }
        for (auto it = cache.begin(); it != cache.end();) {
            std::erase_if(it->second, [](const engine::Ref<V>& r) { return !r; });
            it = it->second.empty() ? cache.erase(it) : std::next(it);
        }
    }

    // Takes `value` out of `group` and the type index, and hands it out.
    void take(const K& group, V& value) {
        auto entry = objects.find(group);
        if (entry != objects.end()) {
            auto& list = entry->second;
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const engine::Ref<V>& r) { return r.get() == &value; });
            if (it != list.end()) {
                list.erase(it);
            }
            if (list.empty()) {
                objects.erase(entry);
            }
        }
        dropFromCache(engine::Ref<V>(value));
        value.Create();
    }

    void dropFromCache(const engine::Ref<V>& value) {
        for (auto it = cache.begin(); it != cache.end();) {
            auto& list = it->second;
            auto found = std::find_if(list.begin(), list.end(), [&](const engine::Ref<V>& r) {
                return r.get() == value.get();
            });
            if (found != list.end()) {
                list.erase(found);
            }
            it = list.empty() ? cache.erase(it) : std::next(it);
        }
    }

    int maxInstances_;
};

}  // namespace game
