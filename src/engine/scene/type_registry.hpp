#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_info.hpp"

namespace engine {

// Types that data files may name: components, data assets and records. Filled explicitly at
// start-up (engine types by the engine, game types by the game), never by static initialisers.
class TypeRegistry {
public:
    template <class T>
    void add() {
        add(T::staticType());
    }
    void add(const TypeInfo& type) { types_[type.name] = &type; }
    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second;
    }
    std::vector<const TypeInfo*> all() const {
        std::vector<const TypeInfo*> out;
        for (auto& [n, t] : types_) {
            out.push_back(t);
        }
        return out;
    }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace engine
