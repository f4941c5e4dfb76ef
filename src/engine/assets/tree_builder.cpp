/*
 * Turns a parsed object tree into live game objects, or checks its component fields without adding
 * any object to the engine. Both routes feed component data through a JsonReader and differ in how
 * ids resolve: checking looks them up in the parsed nodes, building in the objects just made.
 * Building runs in passes, first creating every object and component of the tree, then reading
 * fields, then disabling components, so a reference may name an object that appears later in the
 * file. A nested template is built completely by a recursive call, with its own id table, before
 * the enclosing tree's fields are read.
 */
#include "engine/assets/tree_builder.hpp"

#include <map>

#include "engine/assets/json_reader.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// The node whose components an id stands for: a template instance stands for its template's
// root. Null when that template is not loaded (only checking).
const ObjectData* componentsOf(const ObjectData& node) {
    // Follows template to root while that root is itself a template instance. The 64-hop limit
    // ends a circular chain, and the final test then gives null because the node still names a
    // template.
    const ObjectData* n = &node;
    for (int depth = 0; n && !n->prefabPath.empty() && depth < 64; ++depth) {
        n = n->prefab && n->prefab->tree().roots.size() == 1 ? &n->prefab->root() : nullptr;
    }
    return n && n->prefabPath.empty() ? n : nullptr;
}

bool isObjectKind(const RefKind& kind) {
    return kind.typeName == "GameObject" || kind.typeName == "Transform";
}

// Ids of a parsed tree, for checking references without building anything.
class DeclaredLinks final : public ObjectLinks {
public:
    // Keeps pointers into `tree` and a reference to `source`, so both must outlive this object and
    // the tree must not change meanwhile.
    DeclaredLinks(const ObjectTree& tree, const TreeSource& source) : source_(source) {
        index(tree.roots);
    }

    // Returns an empty string when the reference is acceptable, else the reason it is not. The out
    // argument is left untouched, as there is no live object to give.
    std::string find(int id, std::string_view component, int index, const RefKind& kind,
                     Object*&) override {
        auto it = ids_.find(id);
        if (it == ids_.end()) {
            return "no object with id " + std::to_string(id) + " in this file";
        }
        const ObjectData* node = componentsOf(*it->second);
        if (!node) {
            return {};  // a template instance not loaded here; its own file is checked
        }
        if (!component.empty()) {
            int seen = 0;
            for (const ComponentData& c : node->components) {
                // `seen` grows only on a type match. For index 1, the first match leaves seen at 1
                // and the second breaks with seen at 2; a lone match ends at 1, which is not above
                // the index, so it is reported as missing.
                if (typeNamed(*c.type, component) && seen++ == index) {
                    break;
                }
            }
            if (seen <= index) {
                return "object " + std::to_string(id) + " has no " + std::string(component) +
                       (index > 0 ? " number " + std::to_string(index) : std::string());
            }
        }
        // Any node satisfies these kinds, since every built object has a transform.
        if (isObjectKind(kind)) {
            return {};
        }
        const TypeInfo* wanted = source_.findType(kind.typeName);
        if (!wanted) {
            return {};  // not a registered type (an interface): checked when built
        }
        for (const ComponentData& c : node->components) {
            if (c.type->isA(*wanted)) {
                return {};
            }
        }
        return "object " + std::to_string(id) + " has no " + std::string(kind.typeName);
    }

private:
    void index(const std::vector<ObjectData>& nodes) {
        for (const ObjectData& n : nodes) {
            if (n.id) {
                // If an id occurs twice, the later node in depth-first order replaces the earlier
                // one.
                ids_[*n.id] = &n;
            }
            index(n.children);
        }
    }

    const TreeSource& source_;
    std::map<int, const ObjectData*> ids_;
};

// Ids of a tree being built.
class BuiltLinks final : public ObjectLinks {
public:
    std::map<int, GameObject*> ids;

    std::string find(int id, std::string_view component, int index, const RefKind&,
                     Object*& out) override {
        auto it = ids.find(id);
        if (it == ids.end()) {
            return "no object with id " + std::to_string(id) + " in this file";
        }
        // Without a component name the game object itself is handed back, whatever kind is wanted.
        if (component.empty()) {
            out = it->second;
            return {};
        }
        int seen = 0;
        for (auto& c : it->second->components()) {
            // Components that are no longer alive do not use up an index.
            if (c->alive() && typeNamed(c->typeInfo(), component) && seen++ == index) {
                out = c.get();
                return {};
            }
        }
        return "object " + std::to_string(id) + " has no " + std::string(component) +
               (index > 0 ? " number " + std::to_string(index) : std::string());
    }
};

void checkNodes(const std::vector<ObjectData>& nodes, JsonReader& reader) {
    for (const ObjectData& n : nodes) {
        for (const ComponentData& c : n.components) {
            // The fields are read into a throwaway component, so mistakes reach the error sink
            // while no game object is touched.
            std::unique_ptr<Component> scratch = c.type->createComponent();
            reader.read(c.fields, c.pointer, scratch.get(), *c.type);
        }
        checkNodes(n.children, reader);
    }
}

class Builder {
public:
    Builder(Engine& engine, AssetLinks& assets, const LiveLinks* live)
        : engine_(engine), assets_(assets), live_(live) {}

    std::vector<GameObject*> build(const ObjectTree& tree, Transform* parent, int depth) {
        // The outermost tree has depth 0, so 32 nested levels pass and the 33rd throws.
        if (depth > 32) {
            throw DataError(tree.file, "", "templates nest deeper than 32 levels");
        }
        std::vector<GameObject*> roots;
        try {
            BuiltLinks links;
            std::vector<std::pair<Component*, const ComponentData*>> filled;
            for (const ObjectData& node : tree.roots) {
                create(tree, node, parent, depth, links, filled, &roots);
            }
            ErrorSink errors;
            JsonReader reader({tree.file, &links, &assets_, live_}, errors);
            for (auto& [component, data] : filled) {
                reader.read(data->fields, data->pointer, component, *data->type);
            }
            // A separate pass, so no component is disabled while another still has unread fields.
            // Enabled ones are left as created.
            for (auto& [component, data] : filled) {
                if (!data->enabled) {
                    component->setEnabled(false);
                }
            }
        } catch (...) {
            // Nested builds that failed have already cleaned up their own roots; those that
            // finished are in this list or sit below one of its objects.
            for (GameObject* root : roots) {
                root->setActive(false);
                engine_.destroy(*root);
            }
            throw;
        }
        return roots;
    }

private:
    void create(const ObjectTree& tree, const ObjectData& node, Transform* parent, int depth,
                BuiltLinks& links, std::vector<std::pair<Component*, const ComponentData*>>& filled,
                std::vector<GameObject*>* roots) {
        GameObject* go = nullptr;
        if (!node.prefabPath.empty()) {
            // Exactly one root is required because the instance is represented by the single
            // object taken from the nested build.
            if (!node.prefab || node.prefab->tree().roots.size() != 1) {
                throw DataError(tree.file, node.pointer + "/prefab",
                                "template " + node.prefabPath + " is not loaded");
            }
            go = build(node.prefab->tree(), parent, depth + 1).front();
            if (roots) {
                roots->push_back(go);
            }
        } else {
            go = &engine_.createObject(node.name.value_or("GameObject"), parent);
            if (roots) {
                roots->push_back(go);  // before anything can throw, so a failure cleans it up
            }
            go->setTag(node.tag);
            go->setLayer(node.layer);
            for (const ComponentData& c : node.components) {
                Component& added = go->addComponent(c.type->createComponent());
                // Fields wait until all ids are known. The stored pointer refers into the tree's
                // data.
                filled.emplace_back(&added, &c);
            }
        }
        // From here on, values written on a template instance override what its template set, and
        // absent ones keep the template's.
        if (node.name) {
            go->setName(*node.name);
        }
        Transform& t = go->transform();
        if (node.position) {
            t.setLocalPosition(*node.position);
        }
        if (node.rotation) {
            t.setLocalEulerAngles(*node.rotation);
        }
        if (node.scale) {
            t.setLocalScale(*node.scale);
        }
        if (node.id) {
            // For a template instance the id stands for the template's root object, matching what
            // checking assumes.
            links.ids[*node.id] = go;
        }
        for (const ObjectData& child : node.children) {
            // Null for `roots` keeps children out of the returned list, which holds top-level
            // objects only.
            create(tree, child, &t, depth, links, filled, nullptr);
        }
        if (node.active) {
            go->setActive(*node.active);
        }
    }

    Engine& engine_;
    AssetLinks& assets_;
    const LiveLinks* live_;
};

}  // namespace

void checkTreeFields(const ObjectTree& tree, const TreeSource& source, AssetLinks& assets,
                     ErrorSink& errors) {
    DeclaredLinks links(tree, source);
    // No live links are passed, so only ids declared in the tree and asset paths are given a
    // resolver.
    JsonReader reader({tree.file, &links, &assets, nullptr}, errors);
    checkNodes(tree.roots, reader);
}

std::vector<GameObject*> buildTree(Engine& engine, const ObjectTree& tree, Transform* parent,
                                   AssetLinks& assets, const LiveLinks* live) {
    return Builder(engine, assets, live).build(tree, parent, 0);
}

}  // namespace engine
