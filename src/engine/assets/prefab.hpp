#pragma once

#include "engine/assets/asset.hpp"
#include "engine/assets/object_tree.hpp"

namespace engine {

// A template: an object tree with one root, read and checked once, built by
// Resources::instantiate as often as needed.
class Prefab : public Asset {
    RAGDRIVE_TYPE(Prefab, Asset)

public:
    Prefab() = default;
    explicit Prefab(ObjectTree tree) : tree_(std::move(tree)) {}

    const ObjectTree& tree() const { return tree_; }
    const ObjectData& root() const { return tree_.roots.front(); }

private:
    ObjectTree tree_;
};

}  // namespace engine
