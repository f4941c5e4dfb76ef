#pragma once

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace test_support {

// Appends `root` and every object below it to `out`, depth first, each parent before its
// children.
inline void collectTree(engine::GameObject& root, std::vector<engine::GameObject*>& out) {
    out.push_back(&root);
    for (engine::Transform* c : root.transform().children()) {
        collectTree(c->gameObject(), out);
    }
}

// `root` and every object below it, in the order of collectTree.
inline std::vector<engine::GameObject*> objectTree(engine::GameObject& root) {
    std::vector<engine::GameObject*> out;
    collectTree(root, out);
    return out;
}

}  // namespace test_support
