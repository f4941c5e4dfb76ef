/*
 * Writes a live hierarchy as an object tree document in two passes. The first numbers the objects,
 * the second writes them with their components, and the field writer calls back into refTo() when
 * it meets an object reference. All ids must exist before the first field is written, because a
 * field may point at an object further down the tree. Destroyed children and components are left
 * out, and both passes have to skip the same objects.
 */
#include "engine/assets/object_writer.hpp"

#include <unordered_map>

#include "engine/assets/json_file.hpp"
#include "engine/assets/json_writer.hpp"
#include "engine/assets/object_tree.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {

Json vec3Json(Vec3 v) {
    return Json::array({floatJson(v.x), floatJson(v.y), floatJson(v.z)});
}

class TreeWriter {
public:
    TreeWriter(LiveLinks* live, std::map<std::string, const TypeInfo*, std::less<>>* types)
        : types_(types) {
        WriteContext context;
        context.live = live;
        // The callback holds `this`, so the tree writer must stay at one address while it is in
        // use.
        context.objectRef = [this](Object& target) { return refTo(target); };
        writer_ = std::make_unique<JsonWriter>(std::move(context));
    }

    Json write(GameObject& root) {
        number(root);
        return {{"format", kFormatVersion}, {"objects", Json::array({node(root)})}};
    }

private:
    void number(GameObject& o) {
        // The right side is evaluated before the key is inserted, so the root gets 1, its first
        // child 2, and that child's own children come before its siblings.
        ids_[&o] = static_cast<int>(ids_.size()) + 1;
        for (Transform* c : o.transform().children()) {
            if (c->gameObject().alive()) {
                number(c->gameObject());
            }
        }
    }

    Json refTo(Object& target) {
        GameObject* go = dynamic_cast<GameObject*>(&target);
        if (auto* t = dynamic_cast<Transform*>(&target)) {
            go = &t->gameObject();
        }
        auto* c = dynamic_cast<Component*>(&target);
        if (c) {
            go = &c->gameObject();
        }
        auto it = go ? ids_.find(go) : ids_.end();
        if (it == ids_.end()) {
            // Tells the field writer that the target is outside this hierarchy, so it falls back
            // to a live link or a name.
            return nullptr;
        }
        if (!c) {
            return {{"ref", it->second}};
        }
        const std::string& type = c->typeInfo().name;
        // The index counts living components before the target that are of its type or derived
        // from it. On object 3, the first component of type T is "3:T" and the second "3:T:1"; an
        // earlier component of a derived type shifts the index too.
        int index = 0;
        for (auto& other : go->components()) {
            if (other.get() == c) {
                break;
            }
            if (other->alive() && typeNamed(other->typeInfo(), type)) {
                ++index;
            }
        }
        std::string text = std::to_string(it->second) + ":" + type;
        if (index > 0) {
            text += ':';
            text += std::to_string(index);
        }
        return {{"ref", text}};
    }

    Json node(GameObject& o) {
        Transform& t = o.transform();
        // at() throws for an object that number() did not reach, so the conditions for descending
        // must match in both passes.
        Json j = {{"id", ids_.at(&o)},
                  {"name", o.name()},
                  {"tag", o.tag()},
                  {"layer", o.layer()},
                  {"active", o.activeSelf()},
                  {"position", vec3Json(t.localPosition())},
                  {"rotation", vec3Json(t.localEulerAngles())},
                  {"scale", vec3Json(t.localScale())}};
        Json components = Json::array();
        for (auto& c : o.components()) {
            if (!c->alive()) {
                continue;
            }
            const TypeInfo& type = c->typeInfo();
            // Lets the caller turn the written names back into types without a registry.
            if (types_) {
                (*types_)[type.name] = &type;
            }
            components.push_back({{"type", type.name},
                                  {"enabled", c->enabled()},
                                  {"fields", writer_->write(c.get(), type)}});
        }
        j["components"] = std::move(components);
        Json children = Json::array();
        for (Transform* child : t.children()) {
            if (child->gameObject().alive()) {
                children.push_back(node(child->gameObject()));
            }
        }
        j["children"] = std::move(children);
        return j;
    }

    std::map<std::string, const TypeInfo*, std::less<>>* types_;
    std::unique_ptr<JsonWriter> writer_;
    std::unordered_map<const GameObject*, int> ids_;
};

}  // namespace

Json writeObjectTree(GameObject& root, LiveLinks* live,
                     std::map<std::string, const TypeInfo*, std::less<>>* types) {
    // Each call starts with a fresh writer, so the ids have meaning only within the returned
    // document.
    return TreeWriter(live, types).write(root);
}

}  // namespace engine
