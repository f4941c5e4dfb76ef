#pragma once

#include <vector>

#include "engine/assets/field_links.hpp"
#include "engine/assets/object_tree.hpp"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Checks every component's fields in `tree` by reading them into scratch components that no
// object owns: field names and types, object ids (and the components they must carry) and asset
// paths through `assets`, which should only check.
void checkTreeFields(const ObjectTree& tree, const TreeSource& source, AssetLinks& assets,
                     ErrorSink& errors);

// Builds `tree` into `engine` under `parent` (null: at the top of the active scene) and returns
// its roots. Open an Engine::Batch around it so that every field and reference is set before
// any awake. Throws DataError; objects built by then are switched off (so the batch does not
// wake them) and destroyed.
std::vector<GameObject*> buildTree(Engine& engine, const ObjectTree& tree, Transform* parent,
                                   AssetLinks& assets, const LiveLinks* live = nullptr);

}  // namespace engine
